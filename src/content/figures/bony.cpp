/*
 * Sculpts and paints a skeleton with a scarf. SculptSkeleton first adds the parts along the
 * middle, in body space, then the limbs inside pair, which turns the right side into both. The
 * limb parts each set the space of their own bone, while the middle parts set none and so have to
 * come first. PaintSkeleton draws the face at the heights where SculptSkull puts the geometry;
 * bones and scarf take their flat colours from two swatches.
 */
#include "content/figures/models.h"
#include "content/figures/physique.h"
#include "content/figures/textures.h"
#include "content/kit/painter.h"

namespace velmora {
namespace {

using Shape = PaintShape;

constexpr ScaledPatch kFace{{{0, 0}, {1, 0.86f}}, 1.6f, 1.3f, 0.3f};
constexpr Patch kBone = Swatch(0).spot();
constexpr Patch kScarf = Swatch(1).spot();

void SculptSkull(Sculptor& sculptor) {
    sculptor.weigh = Rigid(Bone::Head);
    sculptor.loft({ScalpRing(0, 0.008f),
                   ScalpRing(32, 0.008f),
                   ScalpRing(62, 0.008f),
                   ScalpRing(90, 0.008f),
                   {.y = 1.405f, .width = 0.118f, .front = 0.122f, .back = 0.118f, .z = 0.01f},
                   {.y = 1.378f, .width = 0.08f, .front = 0.108f, .back = 0.085f, .z = 0.02f},
                   {.y = 1.325f, .width = 0.07f, .front = 0.085f, .back = 0.05f, .z = 0.038f},
                   {.y = 1.308f, .width = 0.04f, .front = 0.055f, .z = 0.045f},
                   {.y = 1.306f, .z = 0.045f}},
                  kFace.onFront(16));
}

void SculptScarf(Sculptor& sculptor) {
    sculptor.weigh = Rigid(Bone::Chest);
    sculptor.loft({{1.305f, 0.02f}, {1.3f, 0.056f}, {1.265f, 0.072f}, {1.25f, 0.02f}}, {8, kScarf});
    sculptor.pair([&] {
        sculptor.strand({{{0, 1.28f, -0.06f}, 0.014f}, {{0.04f, 1.25f, -0.12f}, 0.03f}, {{0.06f, 1.17f, -0.15f}, 0}},
                        {4, kScarf, 0.3f});
    });
}

void SculptSpine(Sculptor& sculptor) {
    constexpr int kRings = 14;
    Profile spine;
    for (int i = 0; i < kRings; ++i) {
        const bool disc = i % 2 == 0;
        // Dividing by 13 puts the last ring exactly at 0.85, inside the pelvis, with about 0.039
        // between rings. Even rings are the narrow, dark discs and odd ones the wide vertebrae.
        spine.push_back({.y = lerp(1.36f, 0.85f, static_cast<float>(i) / (kRings - 1)),
                         .width = disc ? 0.018f : 0.03f,
                         .z = i < 2 ? -0.01f : -0.05f,
                         .shade = disc ? 0.7f : 1});
    }
    sculptor.weigh = BodyWeights;
    sculptor.loft(spine, {5, kBone});
}

void SculptRibs(Sculptor& sculptor) {
    sculptor.weigh = Rigid(Bone::Chest);
    sculptor.strand({{{0, 1.24f, 0.066f}, 0.022f}, {{0, 1.15f, 0.102f}, 0.022f}, {{0, 1.07f, 0.1f}, 0}},
                    {4, kBone, 0.6f});
    sculptor.pair([&] {
        sculptor.strand({{{0, 1.235f, 0.06f}, 0.015f}, {{0.08f, 1.25f, 0.02f}, 0.014f}, {{0.165f, 1.23f, 0}, 0.018f}},
                        {4, kBone});
        for (const Ring& rib : {Ring{1.2f, 0.108f, 0.084f, 0.07f},
                                {1.148f, 0.128f, 0.1f, 0.076f},
                                {1.096f, 0.126f, 0.098f, 0.074f},
                                {1.044f, 0.108f, 0.086f, 0.066f}}) {
            std::vector<Knot> hoop;
            // Three ribs run to 4 degrees from the front, up against the breastbone. The lowest,
            // at 1.044, stops at 24 degrees, because the breastbone ends above it at 1.07.
            for (const float degrees : {-178, -135, -90, -48, rib.y > 1.05f ? -4 : -24}) {
                // The cosine tilts the hoop: its back is raised by about 0.012 and its front
                // lowered by nearly as much, while the side at -90 keeps its height.
                hoop.push_back({rib.point(degrees, 0.15f) - kUp * 0.012f * cosDeg(degrees), 0.012f});
            }
            sculptor.strand(hoop, {.sides = 4, .patch = kBone, .flatness = 1.5f, .face = kUp});
        }
    });
}

void SculptPelvis(Sculptor& sculptor) {
    sculptor.weigh = Rigid(Bone::Hips);
    const auto flare = [](Stitch& stitch, float degrees) {
        // Only the rim at 0.875 passes the test. It rises to 0.92 at the sides and not at all in
        // front or behind, which forms the hip bones.
        if (stitch.position.y > 0.87f) stitch.position.y += 0.045f * std::abs(sinDeg(degrees));
    };
    // The first ring lies below the rim, so the top is a shaded hollow instead of a flat lid.
    sculptor.loft({{.y = 0.84f, .shade = 0.6f},
                   {0.875f, 0.125f, 0.06f, 0.075f},
                   {0.82f, 0.095f, 0.06f, 0.07f},
                   {0.765f, 0.045f, 0.04f},
                   {.y = 0.76f}},
                  {10, kBone, 0, flare});
}

// A shaft with a knuckle at either end.
void SculptLongBone(Sculptor& sculptor, Bone bone, float length, float girth) {
    sculptor.weigh = Rigid(bone);
    sculptor.place = SpaceOf(bone);
    // Heights run down from the joint at 0. The length must exceed 0.125, or the ring at 0.065 -
    // length would lie above the one at -0.06 and the shaft would fold over itself. For a length
    // of 0.4 the shaft ends at -0.335 and the tip is at -0.405.
    sculptor.loft({{.y = girth},
                   {-0.008f, girth * 1.9f},
                   {-0.06f, girth},
                   {0.065f - length, girth},
                   {0.02f - length, girth * 1.8f},
                   {.y = -0.005f - length}},
                  {6, kBone});
}

void SculptClaw(Sculptor& sculptor) {
    sculptor.weigh = Rigid(Bone::HandR);
    sculptor.place = SpaceOf(Bone::HandR);
    sculptor.ball({0.008f, -0.022f, 0}, {0.018f, 0.032f, 0.036f}, 3, {6, kBone});
    for (const float z : {-0.028f, 0.0f, 0.028f}) {
        // The finger curls: after the third knot it turns back up and inward, and the last radius
        // of 0 ends it in a point.
        sculptor.strand({{{0.018f, -0.035f, z}, 0.012f},
                         {{0.025f, -0.076f, z}, 0.014f},
                         {{-0.01f, -0.09f, z}, 0.012f},
                         {{-0.03f, -0.062f, z}, 0}},
                        {3, kBone});
    }
    sculptor.strand(
        {{{0, -0.015f, 0.02f}, 0.013f}, {{-0.024f, -0.036f, 0.046f}, 0.013f}, {{-0.03f, -0.07f, 0.046f}, 0}},
        {3, kBone});
}

void SculptFoot(Sculptor& sculptor) {
    sculptor.weigh = Rigid(Bone::FootR);
    sculptor.place = SpaceOf(Bone::FootR);
    sculptor.ball({0, -0.04f, 0.005f}, {0.04f, 0.042f, 0.066f}, 3, {6, kBone});
    for (const float x : {-1, 0, 1}) {
        // The factor x fans the toes out: the outer two go from 0.016 to 0.036 off the middle
        // line, and the middle one runs straight.
        sculptor.strand({{{x * 0.016f, -0.035f, 0.03f}, 0.016f},
                         {{x * 0.034f, -0.06f, 0.135f}, 0.02f},
                         {{x * 0.036f, -0.068f, 0.17f}, 0}},
                        {4, kBone, 1, kUp});
    }
}

}  // namespace

void SculptSkeleton(Sculptor& sculptor) {
    SculptSkull(sculptor);
    SculptScarf(sculptor);
    SculptSpine(sculptor);
    SculptRibs(sculptor);
    SculptPelvis(sculptor);
    sculptor.pair([&] {
        SculptLongBone(sculptor, Bone::UpperArmR, kUpperArmLength, 0.019f);
        SculptLongBone(sculptor, Bone::ForearmR, kForearmLength, 0.017f);
        SculptClaw(sculptor);
        SculptLongBone(sculptor, Bone::ThighR, kThighLength, 0.025f);
        SculptLongBone(sculptor, Bone::ShinR, kShinLength, 0.022f);
        SculptFoot(sculptor);
    });
}

Image PaintSkeleton(int color) {
    constexpr Color kHollow = Color::hex(0x1d1824);
    const Color bone = CreatureColor(color);
    Painter painter(256, 288, bone);
    kFace.frame(painter);
    // The circle shaves the upper inner edge of the socket, which makes it scowl. It is cut away
    // before mirroring, since its centre at 0.01 would otherwise bite into the two sides unevenly.
    const Shape sockets =
        Shape::ellipse({0.051f, 1.448f}, {0.035f, 0.036f}).minus(Shape::circle({0.01f, 1.55f}, 0.08f)).mirrored();
    // Filled first, so that a rim 0.005 wide stays visible round the dark socket.
    painter.fill(sockets.grown(0.005f), bone * 0.8f, 0.01f);
    painter.fill(sockets, kHollow);
    painter.fill(Shape::circle({0.048f, 1.445f}, 0.011f).mirrored(), Color::hex(0xffd75e), 0.004f);
    painter.fill(Shape::polygon({{0, 1.416f}, {0.012f, 1.391f}, {-0.012f, 1.391f}}).grown(0.002f), kHollow);
    painter.fill(Shape::curve({-0.06f, 1.368f}, {0, 1.336f}, {0.06f, 1.368f}, 0.005f, 0.005f), kHollow);
    // The centres follow the mouth line, which passes 1.352 in the middle and rises to the sides.
    // Mirroring turns three gaps into five, as the first lies on the middle line.
    for (const Vec2 gap : {Vec2{0, 1.352f}, {0.019f, 1.354f}, {0.038f, 1.358f}}) {
        painter.fill(Shape::stroke({gap + Vec2{0, 0.013f}, gap - Vec2{0, 0.013f}}, 0.0035f).mirrored(), kHollow);
    }
    painter.fill(Shape::stroke({{0.05f, 1.585f}, {0.036f, 1.555f}, {0.054f, 1.541f}, {0.044f, 1.52f}}, 0.003f),
                 bone * 0.55f);
    PaintSwatches(painter, {bone, Color::hex(0xd63c35)});
    return painter.image();
}

}  // namespace velmora
