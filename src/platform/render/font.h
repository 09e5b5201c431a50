#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/application.h"

namespace velmora {

class GlyphAtlas;
class Typefaces;

enum class FontWeight { Regular, Bold };

struct TextStyle {
    /// The side of a full-width character, in the caller's units.
    float size = 32;
    FontWeight weight = FontWeight::Regular;
    Color color{1, 1, 1, 1};
    /// At most a tenth of the size.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
};

/// One character of a line, ready to draw. Lengths are in sizes from the line's left end, y downward from
/// the line's middle.
struct GlyphQuad {
    Vec2 min;
    Vec2 max;
    Vec2 uvMin;
    Vec2 uvMax;
};

/// The game's lettering: Japanese and Latin text, and the Material icons at their code points (an icon is a
/// square of the text's size). Texts are UTF-8; a damaged byte or a character that no face has shows as a
/// replacement mark. Nothing here needs a graphics device.
class Font : public Service {
public:
    /// From one line to the next, in sizes.
    static constexpr float kLineHeight = 1.3f;

    /// Throws std::runtime_error naming a font file that is not installed.
    Font();
    ~Font() override;

    /// The width of the widest line of `text`.
    float width(std::string_view text, float size, FontWeight weight);
    /// Splits at line feeds, and where a line would grow wider than `maxWidth`: between words, or between
    /// Japanese characters, but never before closing punctuation. Always at least one line.
    std::vector<std::string> wrap(std::string_view text, float size, FontWeight weight, float maxWidth);

    /// The glyphs of one line, added to the atlas as needed.
    std::vector<GlyphQuad> shape(std::string_view line, FontWeight weight);
    GlyphAtlas& atlas() { return *atlas_; }

private:
    std::unique_ptr<Typefaces> faces_;
    std::unique_ptr<GlyphAtlas> atlas_;
};

}  // namespace velmora
