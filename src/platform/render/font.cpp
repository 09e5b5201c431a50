/*
 * Measures, wraps and shapes UTF-8 text by first decoding it to code points and then adding up
 * their advances. Advances are in sizes, so `width` multiplies by the size at the end, `wrap`
 * divides the room by it at the start, and `shape` leaves the scaling to its caller. The same
 * `Typefaces` serve the measuring and the atlas, so that glyphs stand where the widths say.
 */
#include "platform/render/font.h"

#include <algorithm>

#include <utf8.h>

#include "platform/render/text/glyph_atlas.h"
#include "platform/render/text/typefaces.h"

namespace velmora {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー～…）」』】〕％ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;?!)%";
constexpr std::u32string_view kNeverLast = U"（「『【〔(";
constexpr char32_t kFirstWideCharacter = 0x2e80;
/// A text laid out in exactly its own width must not wrap because of rounding.
constexpr float kFitTolerance = 1.001f;

// Damaged bytes are replaced first, because `utf8to32` throws on invalid input.
std::u32string Decode(std::string_view text) {
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    return utf8::utf8to32(valid);
}

// For a line of nothing but spaces the search gives `npos`, and adding 1 wraps it to 0: the line
// comes out empty.
std::string TrimmedLine(std::u32string_view line) {
    return utf8::utf32to8(std::u32string(line.substr(0, line.find_last_not_of(U' ') + 1)));
}

// No break comes before a space, so spaces stay at the end of the line they follow, where
// `TrimmedLine` drops them.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ' || kNeverFirst.find(after) != std::u32string_view::npos) return false;
    if (kNeverLast.find(before) != std::u32string_view::npos) return false;
    return before == U' ' || before >= kFirstWideCharacter || after >= kFirstWideCharacter;
}

/// How many characters of `text` go on its first line, not counting a line feed. `room` is in sizes.
std::size_t FirstLineLength(Typefaces& faces, std::u32string_view text, FontWeight weight, float room) {
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') return i;
        if (i > 0 && MayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        room -= faces.advance(text[i], weight);
        // A space may hang over the edge. With `i > 0` at least one character is taken even when
        // none fits, without which `wrap` would loop forever. A word too long for the line is cut
        // at `i`.
        if (room < 0 && i > 0 && text[i] != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

}  // namespace

Font::Font() : faces_(std::make_unique<Typefaces>()), atlas_(std::make_unique<GlyphAtlas>(*faces_)) {}

Font::~Font() = default;

float Font::width(std::string_view text, float size, FontWeight weight) {
    float widest = 0;
    float pen = 0;
    for (const char32_t character : Decode(text)) {
        pen = character == U'\n' ? 0 : pen + faces_->advance(character, weight);
        widest = std::max(widest, pen);
    }
    return widest * size;
}

std::vector<std::string> Font::wrap(std::string_view text, float size, FontWeight weight, float maxWidth) {
    const std::u32string characters = Decode(text);
    std::vector<std::string> lines;
    for (std::u32string_view rest = characters;;) {
        const std::size_t length = FirstLineLength(*faces_, rest, weight, maxWidth * kFitTolerance / size);
        lines.push_back(TrimmedLine(rest.substr(0, length)));
        if (length == rest.size()) return lines;
        // A line feed is swallowed with its line, so "a\n" gives "a" and then an empty line.
        rest.remove_prefix(rest[length] == U'\n' ? length + 1 : length);
    }
}

std::vector<GlyphQuad> Font::shape(std::string_view line, FontWeight weight) {
    std::vector<GlyphQuad> quads;
    Vec2 pen;
    for (const char32_t character : Decode(line)) {
        if (const std::optional<GlyphQuad> glyph = atlas_->glyph(character, weight)) {
            quads.push_back({glyph->min + pen, glyph->max + pen, glyph->uvMin, glyph->uvMax});
        }
        pen.x += faces_->advance(character, weight);
    }
    return quads;
}

}  // namespace velmora
