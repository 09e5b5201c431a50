#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/font.h"

namespace velmora {

/// How much ink covers each pixel of one glyph, at Typefaces::kRasterSize.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
    /// Of the top left corner, in pixels from the pen on the line's middle.
    Vec2 offset{0, 0};
};

/// The font files. Each character comes from the first face that has it.
class Typefaces {
public:
    /// Pixels to one size.
    static constexpr int kRasterSize = 144;

    Typefaces();
    ~Typefaces();
    Typefaces(const Typefaces&) = delete;
    Typefaces& operator=(const Typefaces&) = delete;

    /// How far the character moves the pen, in sizes.
    float advance(char32_t character, FontWeight weight);
    GlyphBitmap rasterise(char32_t character, FontWeight weight) const;

private:
    struct Face;
    struct Choice {
        const Face* face;
        char32_t character;
    };
    Choice choose(char32_t character, FontWeight weight) const;

    std::unique_ptr<Face> regular_;
    std::unique_ptr<Face> bold_;
    std::unique_ptr<Face> symbols_;
    std::unique_ptr<Face> icons_;
    std::array<std::unordered_map<char32_t, float>, 2> advances_;
};

}  // namespace velmora
