#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/font.h"
#include "platform/render/texture.h"

namespace velmora {

/// An upright rectangle by its top left and bottom right corners.
struct DrawRect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    bool operator==(const DrawRect&) const = default;
};

struct BoxStyle {
    Color color{1, 1, 1, 1};
    /// With it, the fill fades from `color` at the top (or the left) to this.
    std::optional<Color> gradientTo{};
    bool horizontalGradient = false;
    /// Limited to half the shorter side, which makes a pill or a disc.
    float radius = 0;
    /// The border lies inside the rectangle.
    float borderWidth = 0;
    Color borderColor{0, 0, 0, 0};
    /// The width over which the edge fades out: for drop shadows and halos.
    float softness = 0;
};

struct ImageStyle {
    Color tint{1, 1, 1, 1};
    float radius = 0;
    /// The part of the texture to show.
    DrawRect uv{{0, 0}, {1, 1}};
};

/// The flat shapes of one frame, drawn in the order given, all with smooth edges. Until a transform is set,
/// units are screen pixels from the top left corner, y downward.
class DrawList {
public:
    DrawList(Font& font, Vec2 screenSize);

    Vec2 screenSize() const { return screenSize_; }

    /// save() remembers the transform, the clip and the opacity; restore() brings them back.
    void save();
    void restore();
    void translate(Vec2 offset);
    void scale(Vec2 factor);
    /// Clockwise, about the current origin.
    void rotate(float degrees);
    /// Narrows the clip to the upright bounds of `rect` on the screen.
    void clip(const DrawRect& rect);
    /// Multiplies the opacity of what follows.
    void fade(float opacity);

    void box(const DrawRect& rect, const BoxStyle& style);
    void image(const DrawRect& rect, const TexturePtr& texture, const ImageStyle& style = {});
    /// One line of text. `leftMiddle` is its left end, half way up the capitals and icons.
    void text(Vec2 leftMiddle, std::string_view line, const TextStyle& style);

    enum class Paint { Box, Image, Glyph };

    /// What the renderer reads. Four make a quad; lengths are in pixels.
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        /// From the middle of the box, along its own axes.
        Vec2 local;
        Vec2 halfSize;
        float radius;
        float border;
        /// Pixels over which an edge fades; for a glyph, the part of the distance field that one pixel spans.
        float softness;
        Pixel color;
        Pixel borderColor;
    };
    struct Batch {
        Paint paint;
        TexturePtr texture;
        DrawRect clip;
        int quads;
    };
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    struct State {
        Vec2 xAxis{1, 0};
        Vec2 yAxis{0, 1};
        Vec2 origin{0, 0};
        DrawRect clip;
        float opacity = 1;
    };
    struct Quad;

    Vec2 toScreen(Vec2 point) const;
    DrawRect screenBounds(const DrawRect& rect) const;
    Vec2 pixelsPerUnit() const;
    Pixel faded(Color color) const;
    void add(const Quad& quad, Paint paint, const TexturePtr& texture);

    Font& font_;
    Vec2 screenSize_;
    State state_;
    std::vector<State> saved_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace velmora
