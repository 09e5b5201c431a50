/*
 * Paints the textures for hair, caps, knitted hats and bucket hats. The hat painters start from a
 * cloth colour, set a frame so that drawing coordinates map onto the crown or brim patch, and draw
 * there in layers where later paint covers earlier. They finish with small swatches of plain
 * colour for parts such as linings and buttons. Hair is shaded with stretched noise over the whole
 * picture.
 */
#include "content/figures/textures.h"
#include "content/kit/noise.h"
#include "content/kit/painter.h"

namespace velmora {
namespace {

using Shape = PaintShape;

constexpr int kHatSide = 256;

// Reaches from -1 to 2 in x, past both sides of a frame that is 0 to 1 wide, so no end shows at
// the seam.
Shape Stripe(float top, float bottom) {
    return Shape::box({-1, top}, {2, bottom});
}

void PaintRibs(Painter& painter, int count, float depth) {
    // Brightness swings between 1 - depth and 1. The count is a whole number, so the ribs continue
    // across the seam where x wraps from 1 to 0.
    painter.shade([=](Vec2 at) { return 1 - depth * (0.5f + 0.5f * cosDeg(at.x * count * 360)); });
}

// The same colours whichever hat it is.
void PaintHatSwatches(Painter& painter, Color cloth) {
    // The order has to agree with the swatch numbers by which the hat meshes pick cloth, trim and
    // dark.
    PaintSwatches(painter, {cloth, InkOn(cloth), cloth * 0.7f});
}

void PaintWinterPattern(Painter& painter, Color ink) {
    constexpr int kRepeats = 12;
    // Runs to kRepeats inclusive: the first and last motifs are centred on the two edges and show
    // one half each, which join round the hat. The chevrons are as wide as the spacing, so they
    // form an unbroken zigzag.
    for (int i = 0; i <= kRepeats; ++i) {
        const float x = static_cast<float>(i) / kRepeats;
        const float half = 0.5f / kRepeats;
        painter.fill(Shape::polygon({{x, 0.58f}, {x + half * 0.7f, 0.7f}, {x, 0.82f}, {x - half * 0.7f, 0.7f}}), ink);
        painter.fill(Shape::stroke({{x - half, 0.48f}, {x, 0.41f}, {x + half, 0.48f}}, 0.028f), ink);
    }
    painter.fill(Stripe(0.87f, 0.91f), ink);
}

}  // namespace

Image PaintHair(HairGrain grain, int color) {
    const Color hair = HairColor(color);
    Painter painter(256, 64, hair);
    // Stubble gets plain mottling and leaves early, with neither shine nor darker tips.
    if (grain == HairGrain::Stubble) {
        painter.shade([](Vec2 at) { return 0.85f + 0.35f * Noise(at, {128, 48}); });
        return painter.image();
    }
    const int strands = grain == HairGrain::Combed ? 96 : 56;
    const Color shine = lerp(hair * 1.35f, kWhite, 0.16f);
    painter.fill([&](Vec2 at) {
        // A band of shine about a third of the way down, shifted strand by strand so that its edge
        // is ragged. It is strongest within 0.02 of its centre and gone at 0.13.
        const float fromBand = std::abs(at.y - 0.3f - 0.16f * Noise(at, {strands, 1}, 1));
        return shine.withAlpha(0.6f * smoothStep(0.13f, 0.02f, fromBand));
    });
    const float tips = grain == HairGrain::Cropped ? 0.68f : 0.86f;
    // The lower half darkens towards the tips, down to 0.68 for cropped hair and 0.86 otherwise.
    painter.shade([&](Vec2 at) { return (0.86f + 0.26f * Noise(at, {strands, 2})) * lerp(1, tips, at.y * 2 - 1); });
    return painter.image();
}

Image PaintCap(int color) {
    constexpr int kPanels = 6;
    const Color cloth = ClothColor(color);
    const Color ink = InkOn(cloth);
    Painter painter(kHatSide * 2, kHatSide / 2, cloth);
    // To scale at the cap's edge, with the badge at 0.
    painter.frame(kCrownPatch.from, kCrownPatch.to, {-0.45f, 0}, {0.45f, 0.18f});
    for (int seam = 0; seam < kPanels; ++seam) {
        // Half a step of offset puts the seams at 0.075, 0.225 and 0.375 to either side, so the
        // badge at 0 sits in the middle of a panel.
        const float x = 0.9f * (seam + 0.5f) / kPanels - 0.45f;
        painter.fill(Shape::stroke({{x, 0}, {x, 0.18f}}, 0.003f), cloth * 0.74f);
    }
    painter.fill(Shape::star({0, 0.135f}, 0.032f), ink);
    // The crown's picture wraps at 0.45, the back of the cap, so the mirrored halves join into one
    // opening. The strap is painted afterwards to lie across it.
    painter.fill(Shape::circle({0.45f, 0.18f}, 0.04f).mirrored(), cloth * 0.35f);
    painter.fill(Shape::box({0.4f, 0.164f}, {0.5f, 0.19f}).mirrored(), ink);

    painter.frame(kBrimPatch.from, kBrimPatch.to);
    painter.fill(cloth * 0.88f);
    for (const float seam : {0.55f, 0.78f}) painter.fill(Stripe(seam, seam + 0.04f), ink.withAlpha(0.35f));
    PaintHatSwatches(painter, cloth);
    return painter.image();
}

Image PaintKnit(bool patterned, int color) {
    const Color wool = ClothColor(color);
    Painter painter(kHatSide * 2, kHatSide / 2, wool);
    painter.frame(kCrownPatch.from, kCrownPatch.to);
    if (patterned) PaintWinterPattern(painter, InkOn(wool));
    // Ribbing comes after the pattern, so the motifs are shaded with the wool. The label below is
    // painted after the cuff's ribs and stays smooth.
    PaintRibs(painter, 42, 0.1f);
    painter.frame(kBrimPatch.from, kBrimPatch.to);
    PaintRibs(painter, 56, 0.2f);
    if (!patterned) painter.fill(Shape::box({0.53f, 0.4f}, {0.575f, 0.6f}), InkOn(wool));
    PaintHatSwatches(painter, wool);
    return painter.image();
}

Image PaintHat(int color) {
    const Color cloth = ClothColor(color);
    Painter painter(kHatSide / 4, kHatSide / 2, cloth);
    painter.frame(kCrownPatch.from, kCrownPatch.to);
    painter.fill(Stripe(0.62f, 0.65f), cloth * 0.78f);
    painter.fill(Stripe(0.87f, 1), InkOn(cloth));
    painter.frame(kBrimPatch.from, kBrimPatch.to);
    for (const float seam : {0.16f, 0.28f, 0.4f}) painter.fill(Stripe(seam, seam + 0.03f), cloth * 0.8f);
    PaintHatSwatches(painter, cloth);
    return painter.image();
}

}  // namespace velmora
