/*
 * Sculpts the robot from rigid casings with flexible neck and waist pieces, and paints the texture
 * that goes with it. The two halves are tied together by the patches: the head and chest take
 * their texture through `kFace` and `kChest`, and the painter draws in the frames of the same two.
 * All other parts take a flat colour from one of four swatches. The limbs are made once, on the
 * right, and mirrored.
 */
#include "content/figures/models.h"
#include "content/figures/physique.h"
#include "content/figures/textures.h"
#include "content/kit/painter.h"

namespace velmora {
namespace {

using Shape = PaintShape;

constexpr ScaledPatch kFace{{{0, 0}, {0.55f, 0.86f}}, 1.6f, 1.31f, 0.32f};
constexpr ScaledPatch kChest{{{0.57f, 0}, {1, 0.86f}}, 1.29f, 0.98f, 0.38f};
// The swatch indices must match the order of the colours passed to `PaintSwatches` in
// `PaintRobot`.
constexpr Patch kShell = Swatch(0).spot();
constexpr Patch kJoint = Swatch(1).spot();
constexpr Patch kTrim = Swatch(2).spot();
constexpr Patch kLamp = Swatch(3).spot();
// As a squareness this raises sines and cosines to the power 0.45. At 45 degrees a ring then
// reaches 0.86 of its half-width instead of 0.71, which gives rounded corners.
constexpr float kBoxy = 0.55f;

void SculptHead(Sculptor& sculptor) {
    sculptor.weigh = Rigid(Bone::Head);
    sculptor.ball({0, 1.455f, 0.01f}, {0.145f, 0.122f, 0.125f}, 7, kFace.onFront(16, kBoxy));
    // Each ear starts inside the head, whose half-width is 0.145, and its last knot has radius 0,
    // which closes the outer end.
    sculptor.pair([&] {
        sculptor.strand({{{0.13f, 1.45f, 0}, 0.055f}, {{0.168f, 1.45f, 0}, 0.05f}, {{0.176f, 1.45f, 0}, 0}},
                        {8, kTrim});
    });
    sculptor.strand({{{0, 1.65f, 0}, 0.006f}, {{0, 1.57f, 0}, 0.011f}}, {4, kJoint});
    sculptor.ball({0, 1.655f, 0}, kOne * 0.022f, 3, {6, kTrim});
    sculptor.weigh = NeckWeights;
    // Both ends of the neck are open, but they lie inside the head and the chest casing.
    // `NeckWeights` lets it stretch between those two rigid parts.
    sculptor.loft({{1.35f, 0.04f}, {1.25f, 0.048f}}, {8, kJoint});
}

void SculptTrunk(Sculptor& sculptor) {
    sculptor.weigh = Rigid(Bone::Chest);
    // Rings of width 0 at the top and bottom close the casing.
    sculptor.loft({{1.28f, 0},
                   {1.275f, 0.125f, 0.08f},
                   {1.235f, 0.155f, 0.11f},
                   {1.1f, 0.148f, 0.112f},
                   {1.02f, 0.118f, 0.09f},
                   {1.005f, 0}},
                  kChest.onFront(12, kBoxy));
    // A battery pack, for the view from behind.
    sculptor.ball({0, 1.15f, -0.115f}, {0.1f, 0.09f, 0.045f}, 3, {8, kTrim, 0.7f});
    // The lamps are centred at z = -0.16, exactly where the pack's rear surface ends (0.115 +
    // 0.045), so half of each one stands out.
    sculptor.pair([&] { sculptor.ball({0.045f, 1.15f, -0.16f}, {0.022f, 0.062f, 0.016f}, 3, {4, kLamp, 0.5f}); });
    sculptor.weigh = BodyWeights;
    // The waist overlaps the chest casing, which ends at 1.005, and the hip casing, which starts
    // at 0.92. It bends between them, and its open ends stay covered.
    sculptor.loft({{1.04f, 0.09f, 0.07f}, {0.99f, 0.075f, 0.06f}, {0.95f, 0.088f, 0.07f}, {0.89f, 0.075f, 0.06f}},
                  {8, kJoint});
    sculptor.weigh = Rigid(Bone::Hips);
    sculptor.loft({{0.92f, 0}, {0.915f, 0.125f, 0.09f}, {0.85f, 0.135f, 0.098f}, {0.77f, 0.05f, 0.07f}, {0.765f, 0}},
                  {10, kShell, kBoxy});
}

// A ball joint with a casing below it, which tapers from `top` to `bottom`.
void SculptLimb(Sculptor& sculptor, Bone bone, float length, float top, float bottom) {
    sculptor.weigh = Rigid(bone);
    // `place` stays set on return. The shapes run down the bone's -y from its joint, and callers
    // may go on adding parts in the same space.
    sculptor.place = SpaceOf(bone);
    sculptor.ball({}, kOne * top * 0.9f, 3, {6, kJoint});
    // The casing begins 0.025 below the joint, within the ball's radius, and ends 0.015 short of
    // the next joint, which leaves room for the next ball.
    sculptor.loft({{-0.025f, top * 0.5f}, {-0.045f, top}, {0.04f - length, bottom}, {0.015f - length, bottom * 0.5f}},
                  {8, kShell, 0.3f});
}

void SculptArm(Sculptor& sculptor) {
    SculptLimb(sculptor, Bone::UpperArmR, kUpperArmLength, 0.04f, 0.034f);
    // The shoulder cap relies on the place and weigher that the upper arm's `SculptLimb` has just
    // set, so it must come before the forearm.
    sculptor.ball({0.012f, -0.012f, 0}, {0.058f, 0.062f, 0.064f}, 4, {8, kTrim, 0.2f});
    SculptLimb(sculptor, Bone::ForearmR, kForearmLength, 0.042f, 0.052f);
    sculptor.weigh = Rigid(Bone::HandR);
    sculptor.place = SpaceOf(Bone::HandR);
    sculptor.ball(kFistCentre + kUp * 0.02f, {0.04f, 0.062f, 0.048f}, 3, {8, kJoint, 0.4f});
    sculptor.ball({-0.026f, -0.045f, 0.044f}, {0.016f, 0.028f, 0.016f}, 2, {4, kJoint, 0.4f});
}

void SculptLeg(Sculptor& sculptor) {
    SculptLimb(sculptor, Bone::ThighR, kThighLength, 0.062f, 0.05f);
    SculptLimb(sculptor, Bone::ShinR, kShinLength, 0.054f, 0.07f);
    sculptor.weigh = Rigid(Bone::FootR);
    sculptor.place = SpaceOf(Bone::FootR);
    // The last two rings share the height -0.08, and the second has no width, which gives a flat,
    // closed sole.
    sculptor.loft({{0.04f, 0.03f},
                   {.y = -0.015f, .width = 0.055f, .front = 0.105f, .z = 0.04f},
                   {.y = -0.08f, .width = 0.066f, .front = 0.125f, .z = 0.055f},
                   {.y = -0.08f, .z = 0.055f}},
                  {10, kTrim, kBoxy});
}

}  // namespace

// Head and trunk use the `place` that the caller set, so they must come before the limbs, which
// change it. Afterwards `place` and `weigh` are still those of the right foot.
void SculptRobot(Sculptor& sculptor) {
    SculptHead(sculptor);
    SculptTrunk(sculptor);
    sculptor.pair([&] {
        SculptArm(sculptor);
        SculptLeg(sculptor);
    });
}

Image PaintRobot(int color) {
    constexpr Color kScreen = Color::hex(0x1a2233);
    constexpr Color kGlow = Color::hex(0x6ff3ff);
    const Color shell = CreatureColor(color);
    // Chooses a trim that stands out: a shell whose red exceeds its blue by more than 0.1 gets the
    // blue-green, any other the orange.
    const Color trim = Color::hex(shell.r > shell.b + 0.1f ? 0x3fb8c4 : 0xff7a29);
    Painter painter(512, 288, shell);

    // Shapes are drawn in the figure's own measurements from here on: the screen spans 1.53 to
    // 1.378 on a head that spans 1.577 to 1.333. Later fills cover earlier ones, so the dark
    // border comes before the screen and the halo before the features.
    kFace.frame(painter);
    const Shape screen = Shape::box({-0.108f, 1.53f}, {0.108f, 1.378f}, 0.045f);
    painter.fill(screen.grown(0.006f), shell * 0.65f);
    painter.fill(screen, Gradient({0, 1.53f}, kScreen * 1.7f, {0, 1.44f}, kScreen));
    // Only the right eye is drawn and then mirrored. The mouth is added after that because it
    // already spans the middle.
    const Shape features = Shape::box({0.03f, 1.497f}, {0.066f, 1.44f}, 0.018f)
                               .mirrored()
                               .plus(Shape::curve({-0.026f, 1.417f}, {0, 1.396f}, {0.026f, 1.417f}, 0.008f, 0.008f));
    painter.fill(features.grown(0.004f), kGlow.withAlpha(0.35f), 0.014f);
    painter.fill(features, kGlow);

    kChest.frame(painter);
    painter.fill(Shape::box({-0.085f, 1.215f}, {0.085f, 1.11f}, 0.018f), kScreen);
    painter.fill(
        Shape::stroke(
            {{-0.066f, 1.16f}, {-0.03f, 1.16f}, {-0.012f, 1.195f}, {0.012f, 1.13f}, {0.03f, 1.16f}, {0.066f, 1.16f}},
            0.008f),
        kGlow);
    for (const float x : {-0.045f, 0.0f, 0.045f}) painter.fill(Shape::circle({x, 1.075f}, 0.013f), trim);
    PaintSwatches(painter, {shell, Color::hex(0x353a47), trim, kGlow});
    return painter.image();
}

}  // namespace velmora
