#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "content/kit/paint_shapes.h"
#include "platform/math/color.h"
#include "platform/render/image.h"

namespace velmora {

class Typefaces;

/// A colour for every point: a gradient or a pattern. Its alpha says how much it covers what is there.
using Paint = std::function<Color(Vec2)>;

/// `from` at and before `start`, `to` at and beyond `end`.
Paint Gradient(Vec2 start, Color from, Vec2 end, Color to);

/// Paints a texture, each stroke anti-aliased and laid over the ones before. Until `frame` says otherwise, (0, 0) is
/// the picture's top left corner and (1, 1) its bottom right.
class Painter {
public:
    Painter(int width, int height, Color background = kClear);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Confines the following strokes to the part of the picture between two texture coordinates, and gives that
    /// part's corners the coordinates `topLeft` and `bottomRight`.
    void frame(Vec2 uvMin, Vec2 uvMax, Vec2 topLeft = {0, 0}, Vec2 bottomRight = {1, 1});

    /// Covers the whole frame.
    void fill(Color color);
    void fill(const Paint& paint);
    /// `blur` is the width over which the edge fades: shadows, blushes, stains.
    void fill(const PaintShape& shape, Color color, float blur = 0);
    void fill(const PaintShape& shape, const Paint& paint, float blur = 0);
    /// Multiplies what is there by a brightness for each point: grain, weave, dirt.
    void shade(const std::function<float(Vec2)>& brightness);
    /// One line of bold ASCII lettering, centred. `size` is the side of a full-width character; a `slant` of 0.2 is
    /// italic.
    void text(std::string_view line, Vec2 centre, float size, Color color, float slant = 0);

    const Image& image() const { return image_; }

private:
    /// Calls `visit(pixel, its centre)` for the pixels of the frame between two corners.
    template <typename Visit>
    void visitPixels(Vec2 corner, Vec2 opposite, const Visit& visit);

    Image image_;
    /// The frame's corners, in whole pixels.
    Vec2 firstPixel_{};
    Vec2 endPixel_{};
    Vec2 origin_{};
    Vec2 pixelSize_{};
    std::unique_ptr<Typefaces> typefaces_;
};

}  // namespace velmora
