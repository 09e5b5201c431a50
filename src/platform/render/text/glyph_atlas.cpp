/*
 * Turns glyph bitmaps into patches of a distance field and packs them into one square atlas.
 * glyph() answers from its map or has add() do the work: rasterise, trace the edge, reserve a
 * patch, and write each texel's distance to that edge. Patches stand in rows, or shelves, filled
 * from left to right. makeRoom() empties the map and starts the shelves again, and
 * takeChangedRows() reports which rows have been written since it was last asked.
 */
#include "platform/render/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "platform/render/text/typefaces.h"

namespace velmora {
namespace {

/// Bitmap pixels to one texel of the atlas, each way.
constexpr int kShrink = 3;
/// The distance at which the field runs out, in bitmap pixels.
constexpr int kReach = static_cast<int>(GlyphAtlas::kRange * Typefaces::kRasterSize / 2);
constexpr int kSpareRows = 256;

float CoverageAt(const GlyphBitmap& bitmap, ivec2 at) {
    // Blank all around, so a glyph that touches the bitmap's border still has a closed edge there.
    // TraceEdge() starts at -1 for the same reason.
    if (at.x < 0 || at.y < 0 || at.x >= bitmap.width || at.y >= bitmap.height) return 0;
    return static_cast<float>(bitmap.coverage[(at.y * bitmap.width) + at.x]) / 255;
}

/// Points on the glyph's edge: where the coverage passes one half between two neighbouring pixels.
std::vector<vec2> TraceEdge(const GlyphBitmap& bitmap) {
    std::vector<vec2> points;
    for (int y = -1; y < bitmap.height; ++y) {
        for (int x = -1; x < bitmap.width; ++x) {
            const float here = CoverageAt(bitmap, {x, y}) - 0.5f;
            for (const ivec2 step : {ivec2(1, 0), ivec2(0, 1)}) {
                const float there = CoverageAt(bitmap, ivec2(x, y) + step) - 0.5f;
                // Places the point in proportion: 0.3 here and -0.1 there put it 0.75 of the way
                // along. Neither can be 0, as no whole byte over 255 makes one half.
                if (here * there < 0) points.push_back(vec2(x, y) + (vec2(step) * (here / (here - there))));
            }
        }
    }
    return points;
}

/// The texels that one glyph takes: texel (0, 0) stands on the bitmap pixel `corner`.
struct Patch {
    ivec2 corner;
    ivec2 size;

    ivec2 pixelOf(int x, int y) const { return corner + (ivec2(x, y) * kShrink); }
};

Patch PatchAround(const std::vector<vec2>& edge) {
    // Needs at least one point; add() turns blanks away first.
    vec2 low = edge.front();
    vec2 high = low;
    for (const vec2& point : edge) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const ivec2 corner = ivec2(glm::floor(low)) - kReach;
    // The 2 makes up for the rounding down and counts the first texel: a span of 20 pixels gives 8
    // texels, the last at pixel 21, past the margin.
    return {corner, ((ivec2(glm::ceil(high)) + kReach - corner) / kShrink) + 2};
}

std::vector<float> SquaredDistances(const Patch& patch, const std::vector<vec2>& edge) {
    constexpr int kTexels = kReach / kShrink;
    // Starting at the full reach caps every distance, which keeps FieldByte() within 0..255.
    std::vector<float> nearest(static_cast<std::size_t>(patch.size.x) * patch.size.y, kReach * kReach);
    for (const vec2& point : edge) {
        const ivec2 texel = ivec2(point - vec2(patch.corner)) / kShrink;
        // Each point visits only the texels around it that it could bring below the cap, clipped
        // to the patch.
        const ivec2 first = glm::max(texel - kTexels, 0);
        const ivec2 last = glm::min(texel + kTexels, patch.size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const vec2 offset = vec2(patch.pixelOf(x, y)) - point;
                float& best = nearest[(y * patch.size.x) + x];
                best = std::min(best, (offset.x * offset.x) + (offset.y * offset.y));
            }
        }
    }
    return nearest;
}

std::uint8_t FieldByte(float squaredDistance, bool inside) {
    const float distance = std::sqrt(squaredDistance) / kReach;
    // On the edge 127.5 rounds to 128; at full reach it is 255 inside and 0 outside, and half the
    // reach outside gives 64.
    return static_cast<std::uint8_t>(std::lrint(127.5f * (inside ? 1 + distance : 1 - distance)));
}

}  // namespace

std::optional<GlyphQuad> GlyphAtlas::glyph(char32_t character, FontWeight weight) {
    const auto [known, isNew] = glyphs_.try_emplace({character, weight});
    // Empty answers are kept too, so a blank, or a glyph that found no room, is not rasterised
    // again until makeRoom() clears the map.
    if (isNew) known->second = add(character, weight);
    return known->second;
}

std::optional<GlyphQuad> GlyphAtlas::add(char32_t character, FontWeight weight) {
    const GlyphBitmap bitmap = faces_.rasterise(character, weight);
    const std::vector<vec2> edge = TraceEdge(bitmap);
    if (edge.empty()) return std::nullopt;
    const Patch patch = PatchAround(edge);
    const std::optional<ivec2> place = reserve(patch.size);
    if (!place) return std::nullopt;

    const std::vector<float> distances = SquaredDistances(patch, edge);
    for (int y = 0; y < patch.size.y; ++y) {
        for (int x = 0; x < patch.size.x; ++x) {
            // Every texel of the patch is written, so nothing shows through of what stood there
            // before makeRoom().
            field_[((place->y + y) * kSide) + place->x + x] =
                FieldByte(distances[(y * patch.size.x) + x], CoverageAt(bitmap, patch.pixelOf(x, y)) > 0.5f);
        }
    }
    const auto inSizes = [&](ivec2 pixel) {
        return (FromGlm(vec2(pixel) + 0.5f) + bitmap.offset) / Typefaces::kRasterSize;
    };
    // The quad runs between the centres of the outermost texels, so smooth sampling does not draw
    // in a neighbouring patch. inSizes() uses the same texels, which keeps shape and texture
    // aligned.
    const auto inAtlas = [&](ivec2 texel) { return FromGlm(vec2(*place + texel) + 0.5f) / kSide; };
    const ivec2 last = patch.size - 1;
    return GlyphQuad{inSizes(patch.corner), inSizes(patch.pixelOf(last.x, last.y)), inAtlas({0, 0}), inAtlas(last)};
}

std::optional<ivec2> GlyphAtlas::reserve(ivec2 size) {
    // A patch that would pass the right side opens a new shelf below the tallest one so far: at x
    // = 2030, a width of 30 no longer fits.
    if (next_.x + size.x > kSide) next_ = {0, shelfEnd_};
    if (next_.y + size.y > kSide) return std::nullopt;
    // Allocates at the first glyph and changes nothing afterwards.
    field_.resize(std::size_t{kSide} * kSide);
    const ivec2 place = next_;
    next_.x += size.x;
    shelfEnd_ = std::max(shelfEnd_, place.y + size.y);
    firstChangedRow_ = std::min(firstChangedRow_, place.y);
    return place;
}

void GlyphAtlas::makeRoom() {
    // Starts afresh from row 1792 on. The field's bytes stay until new patches cover them.
    if (shelfEnd_ < kSide - kSpareRows) return;
    glyphs_.clear();
    next_ = {0, 0};
    shelfEnd_ = 0;
}

std::pair<int, int> GlyphAtlas::takeChangedRows() {
    // Resetting to kSide makes a call without news return an empty range: {40, 90} is followed by
    // {90, 90}.
    return {std::min(std::exchange(firstChangedRow_, kSide), shelfEnd_), shelfEnd_};
}

}  // namespace velmora
