/*
 * Paints the texture of a top: trunk, sleeves and a row of flat swatches in one image. PaintTop
 * turns the cloth colour into a Dye, runs the print that kPrints holds for the top, lays shadows
 * over it, then does the sleeves and swatches. The painter's frame is shared state: prints and
 * folds rely on the trunk's metres, so they must run before PaintSleeves changes the frame.
 */
#include <array>

#include "content/figures/physique.h"
#include "content/figures/textures.h"
#include "content/kit/painter.h"
#include "rider/look/wardrobe.h"

namespace velmora {
namespace {

using Shape = PaintShape;

// On the trunk's panel the chest is at x = 0.
constexpr float kBack = 0.5f;
// Where the arms hang, halfway between the chest and the middle of the back.
constexpr float kSides = 0.25f;
constexpr Color kOrange = Color::hex(0xff7a29);

/// The colours of one garment.
struct Dye {
    // Must stay the first member, since the defaults of the two below are worked out from it.
    Color cloth;
    Color ink = InkOn(cloth);
    // Orange would be lost on a warm cloth: (0.9, 0.7, 0.2) gets blue instead, while (0.9, 0.9,
    // 0.9) keeps orange.
    Color accent = cloth.r > 0.8f && cloth.b < 0.4f ? Color::hex(0x1f8fd6) : kOrange;
};

// Wider than either panel, so it reaches both edges wherever x = 0 lies. Heights grow upward, so
// `top` is the larger number.
Shape Stripe(float top, float bottom) {
    return Shape::box({-1, top}, {1, bottom});
}

// Drawn in units of `size`, line widths included: at size 0.1 the wheels sit 0.042 below the
// centre.
void PrintScooter(Painter& painter, Vec2 centre, float size, Color color) {
    const auto at = [&](float x, float y) { return centre + Vec2{x, y} * size; };
    painter.fill(Shape::stroke({at(-0.42f, -0.34f), at(0.16f, -0.34f), at(0.34f, -0.12f)}, size * 0.11f), color);
    painter.fill(Shape::stroke({at(0.41f, -0.4f), at(0.24f, 0.55f), at(0.04f, 0.55f)}, size * 0.1f), color);
    for (const float x : {-0.46f, 0.41f}) painter.fill(Shape::circle(at(x, -0.42f), size * 0.14f), color);
}

void PrintPlain(Painter& painter, const Dye& dye) {
    painter.fill(Shape::box({0.045f, 1.165f}, {0.11f, 1.095f}, 0.008f).outline(0.003f), dye.cloth * 0.8f);
    painter.fill(Shape::box({kBack - 0.016f, 1.225f}, {kBack + 0.016f, 1.208f}), dye.accent);
}

void PrintLogo(Painter& painter, const Dye& dye) {
    for (const auto& [centre, radius] : {std::pair{Vec2{0, 1.08f}, 0.072f}, {{kBack, 1.07f}, 0.105f}}) {
        painter.fill(Shape::circle(centre, radius), dye.ink);
        // The smaller disc leaves a rim of ink, about 0.01 wide on the chest and 0.015 on the
        // back.
        painter.fill(Shape::circle(centre, radius * 0.86f), dye.accent);
        PrintScooter(painter, centre, radius * 1.02f, dye.ink);
    }
}

void PrintRide(Painter& painter, const Dye& dye) {
    for (const float x : {0.0f, kBack}) {
        // The accent copy, 0.005 to the right and 0.005 lower, goes first so that the ink
        // lettering covers it and leaves a drop shadow.
        painter.text("RIDE", {x + 0.005f, 1.105f}, 0.098f, dye.accent, 0.2f);
        painter.text("RIDE", {x, 1.11f}, 0.098f, dye.ink, 0.2f);
        painter.fill(Shape::curve({x - 0.11f, 1.03f}, {x - 0.02f, 1.058f}, {x + 0.115f, 1.052f}, 0.02f, 0.002f),
                     dye.accent);
    }
}

void PrintExtreme(Painter& painter, const Dye& dye) {
    const Shape bolt = Shape::polygon(
        {{0.06f, 1.22f}, {-0.085f, 1.04f}, {-0.01f, 1.04f}, {-0.06f, 0.89f}, {0.09f, 1.09f}, {0.015f, 1.09f}});
    for (const float x : {0.0f, kBack}) {
        painter.fill(bolt.moved({x, 0}), dye.accent);
        // The bar hides the middle of the bolt, and lettering in the cloth's colour looks cut out
        // of the bar.
        painter.fill(Shape::box({x - 0.11f, 1.1f}, {x + 0.11f, 1.035f}, 0.008f), dye.ink);
        painter.text("XTRM", {x, 1.067f}, 0.064f, dye.cloth, 0.25f);
    }
}

// A pale body, with the colour in the sleeves and up over the shoulders.
void PrintRaglan(Painter& painter, const Dye& dye) {
    painter.fill(dye.ink);
    const Shape shoulder =
        Shape::polygon({{0.06f, 1.31f}, {0.085f, 1.25f}, {0.2f, 1.1f}, {0.3f, 1.1f}, {0.415f, 1.25f}, {0.44f, 1.31f}});
    // One copy spans x = 0.06 to 0.44, round one side. The other side lies across the texture's
    // seam, so it takes two: the copy at -kBack fills the panel's left edge and the one at kBack
    // its right.
    for (const float x : {-kBack, 0.0f, kBack}) painter.fill(shoulder.moved({x, 0}), dye.cloth);
    painter.text("7", {0, 1.09f}, 0.11f, dye.cloth);
    painter.text("07", {kBack, 1.06f}, 0.17f, dye.cloth);
}

void PrintSkull(Painter& painter, const Dye& dye) {
    const Shape bone = Shape::stroke({{-0.085f, 0.985f}, {0.085f, 1.15f}}, 0.018f)
                           .plus(Shape::circle({-0.088f, 0.982f}, 0.016f))
                           .plus(Shape::circle({0.088f, 1.153f}, 0.016f));
    const Shape head = Shape::circle({0, 1.095f}, 0.062f).plus(Shape::box({-0.034f, 1.06f}, {0.034f, 1.008f}, 0.01f));
    // Half of the face: mirroring gives the second eye, completes the nose and doubles the slit
    // between the teeth.
    const Shape holes = Shape::circle({0.025f, 1.083f}, 0.017f)
                            .plus(Shape::polygon({{0, 1.068f}, {0.01f, 1.048f}, {0, 1.048f}}))
                            .plus(Shape::stroke({{0.012f, 1.03f}, {0.012f, 1}}, 0.005f));
    for (const float x : {0.0f, kBack}) {
        // Skull and bones share one ink, so a gap of 0.006 round the head keeps them apart.
        painter.fill(bone.mirrored().minus(head.grown(0.006f)).moved({x, 0}), dye.ink);
        painter.fill(head.minus(holes.mirrored()).moved({x, 0}), dye.ink);
    }
}

void Weave(Painter& painter, const Dye& dye) {
    // A whole number of checks fits the trunk's one metre, so the pattern meets itself where the
    // texture wraps. Another size should keep that.
    constexpr float kCheck = 1.0f / 11;
    // On cloth with little green, darkening alone would hardly show, so the check is mixed 45%
    // toward the ink.
    const Color dark = lerp(dye.cloth * 0.35f, dye.ink, dye.cloth.g < 0.22f ? 0.45f : 0);
    painter.fill([&](Vec2 at) {
        const auto band = [](float along, float half) {
            // The remainder is the signed distance to the nearest line. With the edges given in
            // falling order the result is 1 on the band and 0 off it: for a half width of 0.021 it
            // fades between 0.0195 and 0.0225.
            return smoothStep(half + 0.0015f, half - 0.0015f, std::abs(std::remainder(along, kCheck)));
        };
        const auto bands = [&](float offset, float half) {
            return band(at.x + offset, half) + band(at.y + offset, half);
        };
        // Bands are added up, so one gives 0.4 of the dark colour and a crossing 0.8, as in woven
        // cloth. Half a check of offset puts the thin ink lines midway between the broad bands.
        const Color check = lerp(dye.cloth, dark, 0.4f * bands(kCheck / 2, 0.021f));
        return lerp(check, dye.ink, 0.3f * bands(0, 0.002f));
    });
}

void PrintFlannel(Painter& painter, const Dye& dye) {
    // Colours every point, so it has to come before the placket, buttons and pockets.
    Weave(painter, dye);
    painter.fill(Stripe(1.3f, 0).within(Shape::box({-0.012f, 2}, {0.012f, 0})), dye.cloth * 0.78f);
    for (int button = 0; button < 5; ++button)
        painter.fill(Shape::circle({0, 1.19f - button * 0.08f}, 0.006f), dye.ink);
    painter.fill(Shape::box({0.055f, 1.16f}, {0.125f, 1.135f}, 0.004f).mirrored(), dye.cloth * 0.7f);
}

void PrintHoodie(Painter& painter, const Dye& dye) {
    const Shape pouch = Shape::polygon(
        {{-0.075f, 1}, {0.075f, 1}, {0.13f, 0.915f}, {0.13f, 0.872f}, {-0.13f, 0.872f}, {-0.13f, 0.915f}});
    painter.fill(pouch, dye.cloth * 0.94f);
    painter.fill(pouch.outline(0.004f), dye.cloth * 0.74f);
    // Ribs vary between 0.75 and 0.85 of the cloth's brightness. Seventy whole waves to the metre
    // close without a jump at the seam.
    painter.fill(Stripe(0.862f, 0), [&](Vec2 at) { return dye.cloth * (0.8f + 0.05f * cosDeg(at.x * 360 * 70)); });
    painter.text("VELMORA", {kBack, 1.04f}, 0.046f, dye.ink, 0.15f);
    painter.fill(Shape::stroke({{kBack - 0.1f, 1.005f}, {kBack + 0.1f, 1.005f}}, 0.008f), dye.accent);
}

using Print = void (*)(Painter&, const Dye&);
// Indexed by the number of the top, so the order is fixed by the outfit's numbering and each of
// the kChoiceCount places needs an entry.
constexpr std::array<Print, kChoiceCount> kPrints{PrintPlain,  PrintPlain, PrintLogo,    PrintRide,    PrintExtreme,
                                                  PrintRaglan, PrintSkull, PrintFlannel, PrintFlannel, PrintHoodie};

// Shadow under the arms, creases toward the hips and the stitched hem.
void PaintTrunkFolds(Painter& painter) {
    const Color shadow = Color::hex(0x141c38, 0.13f);
    const Shape creases = Shape::curve({0.22f, 0.99f}, {0.16f, 0.93f}, {0.06f, 0.915f}, 0.016f, 0.002f)
                              .plus(Shape::curve({0.23f, 1.1f}, {0.19f, 1.03f}, {0.13f, 1}, 0.012f, 0.002f));
    for (const float x : {0.0f, kBack}) painter.fill(creases.mirrored().moved({x, 0}), shadow.withAlpha(0.09f), 0.022f);
    // -0.25 and 0.75 are the same line on the body, at the texture's seam. Each edge of the panel
    // needs its own half of that shadow.
    for (const float x : {-kSides, kSides, kBack + kSides}) {
        painter.fill(Shape::ellipse({x, 1.13f}, {0.035f, 0.09f}), shadow, 0.06f);
    }
    painter.fill(Stripe(0.848f, 0.845f), shadow);
}

void PaintSleeves(Painter& painter, int top, const Dye& dye) {
    kSleevePanel.frame(painter);
    // Indexed without a check, which relies on PaintTop having called `at` with the same number.
    // Comparing the print rather than the top covers both flannels.
    if (kPrints[top] == PrintFlannel) Weave(painter, dye);
    if (top == kHoodie) painter.fill(Stripe(-0.11f, -0.13f).plus(Stripe(-0.14f, -0.148f)), dye.ink);
    const Color shadow = Color::hex(0x141c38, 0.12f);
    for (const float y : {kElbow + 0.015f, kElbow - 0.02f}) {
        painter.fill(Shape::curve({-0.07f, y + 0.01f}, {0, y - 0.012f}, {0.07f, y}, 0.004f, 0.01f), shadow, 0.008f);
    }
}

}  // namespace

Image PaintTop(int top, int color) {
    const Dye dye{ClothColor(color)};
    Painter painter(448, 448, dye.cloth);
    kTrunkPanel.frame(painter);
    // An unknown top throws here, before anything is printed.
    kPrints.at(top)(painter, dye);
    PaintTrunkFolds(painter);
    PaintSleeves(painter, top, dye);
    const Color undershirt = lerp(dye.ink, dye.cloth, 0.12f);
    // The order must match TopSwatch: cloth, rib, undershirt, cord, placket.
    PaintSwatches(painter, {dye.cloth, dye.cloth * 0.82f, undershirt, dye.ink, dye.cloth * 0.9f});
    return painter.image();
}

}  // namespace velmora
