/*
 * Paints the face texture and the shared texture for bare hands and legs. Each image starts as one
 * flat skin colour and is built up in layers, so details such as the glints have to come after
 * what they lie on. PaintFace sets the face panel's frame first, and the helpers for eyes, brows
 * and mouth then draw in metres on the figure through that same painter.
 */
#include "content/figures/textures.h"
#include "content/kit/painter.h"
#include "rider/look/wardrobe.h"

namespace velmora {
namespace {

using Shape = PaintShape;

constexpr Color kLash = Color::hex(0x2a1a17);
/// Multiplied into a skin colour for creases and shadows.
constexpr Color kWarmShade{0.8f, 0.62f, 0.56f};

// `side` is 1 for the eye on the picture's right and -1 for the other.
void PaintEye(Painter& painter, int sex, Color skin, float side) {
    const bool woman = sex == kWoman;
    const Vec2 centre{side * 0.047f, 1.436f};
    // Offsets run away from the nose for either eye: an outward 0.016 lands at x = 0.063 on the
    // right and -0.063 on the left.
    const auto at = [&](float outward, float up) { return centre + Vec2{side * outward, up}; };
    const float height = woman ? 0.0212f : 0.019f;
    // The circle's lowest point is 0.0175 below the centre, while the ellipse reaches 0.019 or
    // 0.0212 down, so the cut flattens the lower edge.
    const Shape white = Shape::ellipse(centre, {0.0225f, height}).within(Shape::circle(at(-0.002f, 0.033f), 0.0505f));
    const Color iris = Color::hex(woman ? 0x3f9a86 : 0x8a5628);
    const Vec2 pupil = at(-0.002f, 0.0028f);

    painter.fill(white.grown(0.004f).moved({0, 0.003f}), (skin * kWarmShade).withAlpha(0.4f), 0.012f);
    painter.fill(white, Gradient(at(0, height), Color::hex(0xcfd0dc), at(0, 0.004f), kWhite));
    painter.fill(Shape::ellipse(pupil, {0.0162f, 0.0192f}).within(white), kLash);
    painter.fill(Shape::ellipse(pupil, {0.0144f, 0.0174f}).within(white),
                 Gradient(at(0, 0.012f), iris * 0.35f, at(0, -0.012f), iris * 1.2f));
    painter.fill(Shape::ellipse(pupil, {0.0082f, 0.01f}), kLash * 0.5f);
    // The glints are offset without `at`, so they are not mirrored and both eyes seem lit from the
    // same side.
    painter.fill(Shape::circle(pupil + Vec2{-0.0055f, 0.0068f}, 0.0042f), kWhite);
    painter.fill(Shape::circle(pupil + Vec2{0.006f, -0.0065f}, 0.0018f), kWhite.withAlpha(0.7f));

    // Raising a slightly larger copy and cutting the white out leaves a crescent along the upper
    // edge only, at its top 0.0054 thick for a woman and 0.0042 otherwise.
    const Shape lid = white.grown(0.0012f).moved({side * 0.0008f, woman ? 0.0042f : 0.003f}).minus(white);
    painter.fill(lid, kLash);
    if (woman)
        painter.fill(Shape::curve(at(0.016f, 0.017f), at(0.024f, 0.011f), at(0.032f, 0.018f), 0.006f, 0.001f), kLash);
}

void PaintBrows(Painter& painter, int sex) {
    const Shape brow = sex == kWoman
                           ? Shape::curve({0.026f, 1.475f}, {0.052f, 1.488f}, {0.075f, 1.474f}, 0.0058f, 0.002f)
                           : Shape::curve({0.025f, 1.470f}, {0.052f, 1.484f}, {0.075f, 1.473f}, 0.0105f, 0.005f);
    painter.fill(brow.mirrored(), Color::hex(0x3d281e));
}

void PaintMouth(Painter& painter, int sex, Color skin) {
    const Color lips = skin * (sex == kWoman ? Color{0.92f, 0.5f, 0.56f} : kWarmShade);
    const float half = sex == kWoman ? 0.023f : 0.028f;
    const Vec2 corner{half, 1.372f};
    // Half a smile, starting at x = 0 so that it joins its mirror image without a gap.
    const Shape smile = Shape::curve({0, 1.3615f}, {half * 0.6f, 1.3615f}, corner, 0.0046f, 0.0022f).mirrored();
    painter.fill(Shape::ellipse({0, 1.358f}, {half * 0.62f, 0.006f}), lips.withAlpha(sex == kWoman ? 0.9f : 0.4f),
                 0.003f);
    painter.fill(smile, lips * Color{0.55f, 0.45f, 0.45f});
    painter.fill(Shape::circle(corner, 0.003f).mirrored(), (skin * kWarmShade).withAlpha(0.6f), 0.004f);
}

}  // namespace

Image PaintFace(int sex, int color) {
    const Color skin = SkinColor(color);
    Painter painter(384, 384, skin);
    kFacePanel.frame(painter);
    const Color blush = (skin * Color{1, 0.62f, 0.62f}).withAlpha(sex == kWoman ? 0.55f : 0.3f);
    painter.fill(Shape::ellipse({0.068f, 1.396f}, {0.021f, 0.013f}).mirrored(), blush, 0.028f);
    painter.fill(Shape::circle({0, 1.401f}, 0.011f), blush.withAlpha(0.35f), 0.016f);
    painter.fill(Shape::ellipse({0, 1.390f}, {0.013f, 0.004f}), (skin * kWarmShade).withAlpha(0.7f), 0.005f);
    for (const float side : {-1.0f, 1.0f}) PaintEye(painter, sex, skin, side);
    PaintBrows(painter, sex);
    PaintMouth(painter, sex, skin);
    return painter.image();
}

// Only the lower left quarter and the right-hand strip are drawn on. The upper left keeps the flat
// colour, which kPlainSkin samples.
Image PaintSkin(int color) {
    const Color skin = SkinColor(color);
    Painter painter(128, 128, skin);

    // The creases between the fingers, over the knuckles and on the palm's side.
    painter.frame(kFistPatch.from, kFistPatch.to);
    // Each value serves both sets of creases: 0.17 also gives a longer one at 0.83.
    for (const float crease : {0.17f, 0.25f, 0.33f}) {
        painter.fill(Shape::stroke({{crease, 0.5f}, {crease, 1}}, 0.016f), skin * kWarmShade);
        painter.fill(Shape::stroke({{1 - crease, 0.35f}, {1 - crease, 1}}, 0.016f), skin * kWarmShade);
    }

    kBareLegPanel.frame(painter);
    const auto band = [&](float top, float bottom, std::uint32_t rgb) {
        painter.fill(Shape::box({-1, top}, {1, bottom}), Color::hex(rgb));
    };
    // The pale band comes first because the two narrow stripes lie on top of it.
    band(0.235f, 0, 0xf3f1ec);
    band(0.218f, 0.205f, 0xd63c35);
    band(0.193f, 0.18f, 0x27304a);
    return painter.image();
}

}  // namespace velmora
