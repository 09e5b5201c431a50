/*
 * Paints the trouser and shoe textures. For trousers, a frame over the whole panel takes wear
 * first and seams on top, then swatches for the leg ends and pockets. For shoes, the picture
 * starts in the sole's colour; the upper and the sole are then drawn through their own frames,
 * with the colours looked up by shoe. Shapes at the sides are mirrored, so that drawing one half
 * serves both.
 */
#include <array>

#include "content/figures/textures.h"
#include "content/kit/noise.h"
#include "content/kit/painter.h"
#include "rider/look/wardrobe.h"

namespace velmora {
namespace {

using Shape = PaintShape;

// Across the pants' panel, whose front is at 0.
constexpr float kOuterSeam = -kPantsPanel.width / 4;
// The middle of the back, where the panel's two edges meet.
constexpr float kSeat = kPantsPanel.width / 2;

void PaintWear(Painter& painter, Color cloth) {
    const Color faded = lerp(cloth * 1.2f, kWhite, 0.15f).withAlpha(0.5f);
    // The fading at the back is painted at both edges, and the two halves join into one patch.
    for (const float x : {-kSeat, 0.0f, kSeat}) painter.fill(Shape::ellipse({x, 0.57f}, {0.04f, 0.14f}), faded, 0.08f);
    const Color crease = (cloth * 0.55f).withAlpha(0.4f);
    for (const float y : {0.45f, 0.41f, 0.2f, 0.165f}) {
        // The fold ends 0.02 beyond the panel's edge, so its mirror image meets it at the back
        // without a break.
        const Shape fold = Shape::curve({0.15f, y + 0.016f}, {0.22f, y - 0.012f}, {kSeat + 0.02f, y}, 0.002f, 0.011f);
        painter.fill(fold.mirrored(), crease, 0.007f);
    }
    painter.shade([](Vec2 at) { return 0.95f + 0.1f * Noise(at, {300, 90}); });
}

// Called after PaintWear, so the thread stays crisp over faded cloth. The seam line is mirrored to
// give the inner seam as well; the pockets are drawn on the outer side alone, and mirroring the
// leg's mesh gives the other leg its own.
void PaintSeams(Painter& painter, Color cloth) {
    const Color thread = lerp(cloth, Color::hex(0xe8b25c), 0.55f);
    const Shape seams = Shape::stroke({{kOuterSeam, 1}, {kOuterSeam, 0}}, 0.005f).mirrored();
    painter.fill(seams, cloth * 0.72f);
    painter.fill(Shape::curve({-0.03f, 0.85f}, {-0.05f, 0.775f}, {kOuterSeam, 0.77f}, 0.004f, 0.004f), thread);
    const Shape pocket =
        Shape::polygon({{-0.255f, 0.8f}, {-0.18f, 0.803f}, {-0.184f, 0.735f}, {-0.218f, 0.718f}, {-0.251f, 0.733f}});
    painter.fill(pocket, cloth * 0.9f);
    painter.fill(pocket.outline(0.0035f), thread);
}

// Colours as 0xRRGGBB.
struct ShoeColors {
    std::uint32_t upper;
    std::uint32_t trim;
    std::uint32_t sole;
    std::uint32_t laces;
};

// One row for each shoe choice, in the order of the shoe numbers; whether the shoe is thin is
// decided separately by IsThinShoe. A missing row would be filled with zeros and come out black.
constexpr std::array<ShoeColors, kChoiceCount> kShoeColors{{{0xf4f2ed, 0xe2463a, 0xd9a765, 0x8d949f},
                                                            {0x2d2f36, 0xf4f2ed, 0xf4f2ed, 0xf4f2ed},
                                                            {0x8f5a34, 0x4a2e1c, 0xead9b8, 0xead9b8},
                                                            {0x2f6ad0, 0xffd23c, 0xf4f2ed, 0xf4f2ed},
                                                            {0xd8352f, 0x2d2f36, 0xf4f2ed, 0x2d2f36},
                                                            {0x8e949d, 0xf4f2ed, 0xf4f2ed, 0xf4f2ed},
                                                            {0x25262b, 0xf4f2ed, 0xf4f2ed, 0xf4f2ed},
                                                            {0x2b4c8c, 0x9a6238, 0x9a6238, 0xe6d3ae},
                                                            {0x7c3fa8, 0xf4f2ed, 0xf4f2ed, 0x7be0d0},
                                                            {0x35a05a, 0xf4f2ed, 0xf4f2ed, 0xffe066}}};

// On the upper, x runs from heel to heel with the toe at 0.
void PaintSkateUpper(Painter& painter, Color upper, Color trim) {
    painter.fill(Shape::ellipse({0, 1}, {0.2f, 0.3f}), upper * 0.88f);
    painter.fill(Shape::curve({0.16f, 0.9f}, {0.27f, 0.85f}, {0.4f, 0.5f}, 0.03f, 0.11f).mirrored(), trim);
    // The heel piece extends to 0.6, past the wrap at 0.5, so that its two halves join behind the
    // foot.
    painter.fill(Shape::box({0.44f, 0}, {0.6f, 0.6f}).mirrored(), trim);
}

void PaintCanvasUpper(Painter& painter, Color trim) {
    painter.fill(Shape::ellipse({0, 1}, {0.15f, 0.3f}), trim);
    painter.fill(Shape::ellipse({0.28f, 0.44f}, {0.05f, 0.075f}).mirrored(), trim);
    // A narrow strip up the heel: 0.015 on either side of the wrap makes 0.03 in all.
    painter.fill(Shape::box({0.485f, 0}, {0.6f, 1}).mirrored(), trim);
}

}  // namespace

Image PaintPants(int color) {
    const Color cloth = ClothColor(color) * 0.88f;
    Painter painter(192, 320, cloth);
    kPantsPanel.frame(painter);
    PaintWear(painter, cloth);
    PaintSeams(painter, cloth);
    // The order has to agree with the swatch numbers for cloth, turn-up and dark that the trouser
    // mesh uses.
    PaintSwatches(painter, {cloth, lerp(cloth, kWhite, 0.35f), cloth * 0.75f});
    return painter.image();
}

Image PaintShoes(int shoes) {
    const ShoeColors& colors = kShoeColors.at(shoes);
    const Color upper = Color::hex(colors.upper);
    const Color trim = Color::hex(colors.trim);
    Painter painter(256, 128, Color::hex(colors.sole));
    // The frame reaches 0.03 beyond the upper's patch, and y beyond 1 to match, so that the sole's
    // base colour doesn't bleed in along the lower edge.
    painter.frame(kUpperPatch.from, kUpperPatch.to + Vec2{0, 0.03f}, {-0.5f, 0}, {0.5f, 1.04f});
    painter.fill(upper);
    if (IsThinShoe(shoes))
        PaintCanvasUpper(painter, trim);
    else
        PaintSkateUpper(painter, upper, trim);
    // The tongue, with the laces painted across it; both straddle x 0, above the toe, and come
    // after the toe cap.
    painter.fill(Shape::box({-0.06f, 0.2f}, {0.06f, 0.68f}, 0.03f), upper * 0.8f);
    for (const float y : {0.33f, 0.43f, 0.53f, 0.62f}) {
        painter.fill(Shape::stroke({{-0.065f, y}, {0.065f, y}}, 0.036f), Color::hex(colors.laces));
    }

    // No fill is needed here, as the picture began in the sole's colour. This has to follow the
    // upper, whose fill ran over its patch's end.
    painter.frame(kSolePatch.from, kSolePatch.to + Vec2{0, 0.02f});
    // A line round the side of the sole: solid in the upper's colour on thin shoes, a faint tint
    // of the trim on the others.
    painter.fill(Shape::box({-1, 0.07f}, {2, 0.12f}), IsThinShoe(shoes) ? upper : trim.withAlpha(0.25f));
    // The lower part of the patch is the tread; reaching to 2 carries the colour past the frame's
    // end.
    painter.fill(Shape::box({-1, 0.55f}, {2, 2}), Color::hex(0xa9773f));
    return painter.image();
}

}  // namespace velmora
