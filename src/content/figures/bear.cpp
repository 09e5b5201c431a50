/*
 * Sculpts and paints a bear. SculptBear adds the head and trunk, then one arm and one leg inside
 * pair, which supplies the other side. PaintBear works in the same body heights as the sculptor,
 * through the kFace and kBelly patches, so the mouth painted near 1.4 lands on the muzzle sculpted
 * there. Moving the muzzle therefore means moving it in both. The flat colours are matched by
 * swatch number alone.
 */
#include "content/figures/models.h"
#include "content/figures/physique.h"
#include "content/figures/textures.h"
#include "content/kit/noise.h"
#include "content/kit/painter.h"
#include "rider/look/wardrobe.h"

namespace velmora {
namespace {

using Shape = PaintShape;

constexpr ScaledPatch kFace{{{0, 0}, {0.6f, 0.86f}}, 1.63f, 1.28f, 0.4f};
constexpr ScaledPatch kBelly{{{0.62f, 0}, {1, 0.86f}}, 1.32f, 0.68f, 0.48f};
constexpr Patch kFur = Swatch(0).spot();
constexpr Patch kPale = Swatch(1).spot();
constexpr Patch kNose = Swatch(2).spot();
constexpr Patch kScarf = Swatch(3).spot();

void SculptHead(Sculptor& sculptor) {
    sculptor.weigh = Rigid(Bone::Head);
    sculptor.ball({0, 1.455f, 0.015f}, {0.175f, 0.152f, 0.15f}, 9, kFace.onFront(16, 0.1f));
    sculptor.ball({0, 1.405f, 0.142f}, {0.072f, 0.056f, 0.056f}, 5, kFace.onFront(10));
    sculptor.ball({0, 1.43f, 0.19f}, {0.026f, 0.018f, 0.017f}, 3, {8, kNose});
    sculptor.pair([&] {
        sculptor.ball({0.128f, 1.588f, 0}, {0.058f, 0.058f, 0.03f}, 5, {8, kFur});
        // The inner ear reaches forward to 0.018 + 0.016 = 0.034, just past the outer ear's 0.03,
        // so the pale disc shows in front and stays buried behind.
        sculptor.ball({0.128f, 1.588f, 0.018f}, {0.036f, 0.036f, 0.016f}, 4, {6, kPale});
    });
}

void SculptTrunk(Sculptor& sculptor) {
    sculptor.weigh = BodyWeights;
    sculptor.loft({{1.33f, 0.07f},
                   {1.25f, 0.15f, 0.11f},
                   {1.14f, 0.182f, 0.145f, 0.13f},
                   {1.02f, 0.2f, 0.175f, 0.145f},
                   {0.91f, 0.208f, 0.18f, 0.16f},
                   {0.81f, 0.196f, 0.15f, 0.16f},
                   {0.73f, 0.13f, 0.09f, 0.11f},
                   {.y = 0.705f}},
                  kBelly.onFront(14));
    sculptor.weigh = Rigid(Bone::Hips);
    sculptor.ball({0, 0.85f, -0.175f}, kOne * 0.052f, 4, {8, kPale});
    sculptor.weigh = Rigid(Bone::Chest);
    const auto point = [](Stitch& stitch, float degrees) {
        // Of the three rows only the lowest, at 1.255, passes the height test, and with 12 sides
        // only its front stitch lies within a degree of 0. That stitch drops to 1.18, which gives
        // the scarf its point.
        if (stitch.position.y < 1.27f && std::abs(degrees) < 1) stitch.position += Vec3{0, -0.075f, 0.026f};
    };
    sculptor.loft({{1.33f, 0.09f}, {1.3f, 0.135f, 0.122f}, {1.255f, 0.152f, 0.12f}}, {12, kScarf, 0, point});
}

void SculptArm(Sculptor& sculptor) {
    sculptor.weigh = ArmWeights;
    sculptor.place = ArmSpace();
    sculptor.loft({{.y = 0.07f, .x = -0.02f},
                   {.y = 0.005f, .width = 0.058f, .front = 0.07f, .x = -0.03f},
                   {.y = -0.08f, .width = 0.068f, .x = -0.012f},
                   {kElbow + 0.05f, 0.063f},
                   {kElbow, 0.06f},
                   {kElbow - 0.06f, 0.06f},
                   {kWrist + 0.02f, 0.052f},
                   {kWrist - 0.05f, 0.06f},
                   {kWrist - 0.095f, 0.042f},
                   {.y = kWrist - 0.112f}},
                  {8, kFur});
    sculptor.ball({-0.034f, kWrist - 0.045f, 0.048f}, {0.024f, 0.032f, 0.024f}, 3, {5, kFur});
    // SculptLeg sets no place and gives its coordinates in body space, so the arm's space must be
    // dropped here.
    sculptor.place = {};
}

void SculptLeg(Sculptor& sculptor) {
    const float hip = RestOf(Bone::ThighR).position.x;
    Profile leg = CutOf(LegProfile(kMan), 0.7f, 0.06f);
    for (Ring& ring : leg) ring = ring.grown(0.028f), ring.x += 0.016f * inverseLerp(0.1f, 0.7f, ring.y);
    // Added after the loop, so this ring is neither grown nor shifted. Starting at 0.84, above the
    // trunk's end at 0.705, the leg overlaps the trunk and leaves no gap at the hip.
    leg.insert(leg.begin(), {.y = 0.84f, .width = 0.09f, .x = hip});
    sculptor.weigh = BodyWeights;
    sculptor.loft(leg, {10, kFur});
    sculptor.weigh = Rigid(Bone::FootR);
    sculptor.ball({hip, 0.055f, 0.052f}, {0.072f, 0.055f, 0.128f}, 5, {10, kFur, 0.25f});
    sculptor.ball({hip, 0.006f, 0.056f}, {0.05f, 0.008f, 0.095f}, 2, {8, kPale, 0.25f});
}

}  // namespace

void SculptBear(Sculptor& sculptor) {
    SculptHead(sculptor);
    SculptTrunk(sculptor);
    sculptor.pair([&] {
        SculptArm(sculptor);
        SculptLeg(sculptor);
    });
}

Image PaintBear(int color) {
    constexpr Color kDark = Color::hex(0x241a1a);
    const Color fur = CreatureColor(color);
    const Color pale = lerp(fur, Color::hex(0xffe6c4), 0.75f);
    Painter painter(512, 288, fur);

    kFace.frame(painter);
    painter.fill(Shape::ellipse({0.112f, 1.42f}, {0.024f, 0.016f}).mirrored(), Color::hex(0xff7f86, 0.45f), 0.02f);
    painter.fill(Shape::ellipse({0, 1.405f}, {0.074f, 0.058f}), pale);
    painter.fill(Shape::ellipse({0.068f, 1.485f}, {0.019f, 0.024f}).mirrored(), kDark);
    // Not mirrored: both glints sit 0.006 to the same side of the eye centres at -0.068 and 0.068,
    // as if from one light.
    for (const float x : {-0.074f, 0.062f}) painter.fill(Shape::circle({x, 1.494f}, 0.0065f), kWhite);
    painter.fill(Shape::curve({0.05f, 1.53f}, {0.07f, 1.54f}, {0.088f, 1.528f}, 0.008f, 0.005f).mirrored(), fur * 0.6f);
    painter.fill(Shape::curve({0, 1.42f}, {-0.002f, 1.368f}, {0.038f, 1.393f}, 0.005f, 0.005f).mirrored(), kDark);

    kBelly.frame(painter);
    const Shape belly = Shape::ellipse({0, 0.98f}, {0.125f, 0.17f});
    // Noise roughens the edge. After the growth by 0.006, a noise of 1 leaves the edge on the
    // ellipse and a noise of 0 puts it 0.012 outside.
    const auto shaggy = [&](Vec2 at) { return belly.distance(at) + 0.012f * (Noise(at, {60, 40}) - 0.5f); };
    painter.fill(Shape{shaggy, belly.min, belly.max}.grown(0.006f), pale, 0.006f);
    // Fur with much red and little green gets the blue scarf, since the red one would hardly show
    // on it.
    PaintSwatches(painter, {fur, pale, kDark, Color::hex(fur.r > 0.9f && fur.g < 0.6f ? 0x3b66b0 : 0xd63c35)});
    return painter.image();
}

}  // namespace velmora
