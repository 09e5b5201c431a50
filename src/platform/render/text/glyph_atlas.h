#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/render/font.h"
#include "platform/render/glm_bridge.h"

namespace velmora {

/// The glyphs in use as one distance field, from which text of any size and its outline are drawn. A byte
/// of 128 lies on a glyph's edge, 255 well inside it.
class GlyphAtlas {
public:
    static constexpr int kSide = 2048;
    /// The distance between the bytes 0 and 255, in sizes.
    static constexpr float kRange = 0.25f;

    explicit GlyphAtlas(const Typefaces& faces) : faces_(faces) {}

    /// For a pen at 0. Empty for a blank, and while the atlas is full.
    std::optional<GlyphQuad> glyph(char32_t character, FontWeight weight);
    /// Starts afresh when little room is left. Call it between frames: it invalidates every quad given out.
    void makeRoom();

    /// kSide bytes a row; empty until the first glyph.
    const std::vector<std::uint8_t>& field() const { return field_; }
    /// The first row and the row past the last that changed since the previous call.
    std::pair<int, int> takeChangedRows();

private:
    std::optional<GlyphQuad> add(char32_t character, FontWeight weight);
    /// The top left corner of a free rectangle.
    std::optional<ivec2> reserve(ivec2 size);

    const Typefaces& faces_;
    std::map<std::pair<char32_t, FontWeight>, std::optional<GlyphQuad>> glyphs_;
    std::vector<std::uint8_t> field_;
    ivec2 next_{0, 0};
    int shelfEnd_ = 0;
    int firstChangedRow_ = kSide;
};

}  // namespace velmora
