/*
 * Holds the palettes and ties places on a figure to places in its texture. ScaledPatch does this
 * from both ends: `frame` lets a painter draw in metres, and the lofts look up the same metres, so
 * a mark painted at some height shows up at that height. The palette lookups throw
 * std::out_of_range for a number outside their table.
 */
#include "content/figures/textures.h"

#include <array>

#include "content/kit/painter.h"
#include "rider/look/wardrobe.h"

namespace velmora {
namespace {

using Palette = std::array<std::uint32_t, kChoiceCount>;

constexpr Palette kClothColors{0xe6e5e2, 0x92979f, 0x30323a, 0x8a5c3b, 0x3b66b0,
                               0x44914e, 0xd63c35, 0x8350b8, 0x25aaa5, 0xf5c531};
constexpr Palette kHairColors{0x2b2830, 0x5a3a27, 0x96602f, 0xe6bf66, 0xcf6528,
                              0xd9dbe2, 0xb92c39, 0xf084b4, 0x3f78d6, 0x4cb070};
constexpr Palette kSkinColors{0xf6d8c6, 0xf3cbae, 0xefbd96, 0xe8af82, 0xe0a474,
                              0xcd8f5f, 0xb5784c, 0x99613c, 0x7c4c2f, 0x5f3a26};
constexpr std::array<std::uint32_t, kCreatureColorCount> kCreatureColors{0xe4e1d8, 0x565b68, 0xa8703f, 0xf08aa8,
                                                                         0x62b4e8};

}  // namespace

// Replaces only v and leaves u as the loft set it. With kTrunkPanel a stitch at height 1.02 is
// halfway down, so v is 0.28. The lambda holds a copy of the panel and does not depend on this
// object's lifetime.
Sculptor::Loft ScaledPatch::around(int sides, float squareness) const {
    return {sides, patch, squareness,
            [panel = *this](Stitch& stitch, float) { stitch.uv.y = panel.v(stitch.position.y); }};
}

Sculptor::Loft ScaledPatch::onFront(int sides, float squareness) const {
    const auto project = [panel = *this](Stitch& stitch, float degrees) {
        constexpr float kEdge = 0.48f;
        // Behind the sides, u stays at 0.98 or 0.02 of the patch, just inside its edge. The limit
        // is 91 so that a stitch at exactly 90 degrees is still projected.
        const float across = std::abs(degrees) > 91 ? std::copysign(panel.width * kEdge, degrees) : -stitch.position.x;
        stitch.uv = panel.uv(across, stitch.position.y);
    };
    return {sides, patch, squareness, project};
}

void ScaledPatch::frame(Painter& painter) const {
    // A panel that wraps round the texture's left edge is drawn from that edge on.
    const float wrapped = std::max(-patch.from.x, 0.0f);
    // Taking the share of the texture as a share of the width holds for a patch one whole texture
    // wide. For kTrunkPanel the frame then runs from x = -0.25 to 0.75.
    const float shift = wrapped * width;
    painter.frame(patch.from + Vec2{wrapped, 0}, patch.to + Vec2{wrapped, 0}, {shift - width / 2, top},
                  {shift + width / 2, bottom});
}

// A colour's place in the list is its swatch number, and there is room for eight. The painter's
// frame is changed on the way.
void PaintSwatches(Painter& painter, const std::vector<Color>& colors) {
    for (std::size_t place = 0; place < colors.size(); ++place) {
        const Patch swatch = Swatch(static_cast<int>(place));
        painter.frame(swatch.from, swatch.to);
        painter.fill(colors[place]);
    }
}

Color ClothColor(int color) {
    return Color::hex(kClothColors.at(color));
}

Color HairColor(int color) {
    return Color::hex(kHairColors.at(color));
}

Color SkinColor(int color) {
    return Color::hex(kSkinColors.at(color));
}

Color CreatureColor(int color) {
    return Color::hex(kCreatureColors.at(color));
}

Color InkOn(Color ground) {
    // The weights add up to 1, so a grey of 0.5 gives 0.5 and gets the pale ink, while (1, 0.8,
    // 0.2) gives 0.8 and gets the dark one.
    const float lightness = 0.3f * ground.r + 0.6f * ground.g + 0.1f * ground.b;
    return Color::hex(lightness > 0.7f ? 0x27304a : 0xf7f4ec);
}

}  // namespace velmora
