/*
 * Draws the props: warp gate, trampoline, plants, floodlight, cones, barrels and flag arch. What
 * is seen goes into the look through in() and wallIn(), which choose the finish but leave the pen
 * where it is, and simpler forms go into the solid. Tree, palm and floodlight reuse the greenery
 * functions and add a trunk collider. Objects that repeat along z either call place() for each
 * copy or give each one its own coordinates.
 */
#include "content/park/shapes/props.h"

#include "content/park/shapes/greenery.h"

namespace velmora {
namespace {

constexpr Color kWhitePaint = Color::hex(0xf4f1e8);
constexpr Color kOrangePaint = Color::hex(0xff7a1f);
constexpr Color kWarpLight = Color::hex(0xc77dff);

/// Two strands that wind round the beam, and seem to rise as they turn.
void AddWarpSparks(MeshBuilder& sparks) {
    constexpr int kSparks = 14;
    // Half a turn plus 24 degrees puts successive sparks on opposite sides, so every second one
    // belongs to the same strand, 48 degrees further round.
    constexpr float kTurnPerSpark = 180 + 24;
    sparks.pen.color = Color::hex(0xf6ebff);
    for (int i = 0; i < kSparks; ++i) {
        // Runs from 1/15 to 14/15, which keeps the sparks between 0.2 and 2.8 of the beam's height
        // of 3 and clear of its ends.
        const float share = (static_cast<float>(i) + 1) / (kSparks + 1);
        const Vec3 outward = Quat::euler(0, -kTurnPerSpark * static_cast<float>(i), 0) * kForward;
        sparks.sphere(outward * (kWarpGateRadius * 0.88f) + kUp * (share * kWarpGateHeight),
                      Vec3{0.09f, 0.15f, 0.09f} * (1.2f - share / 2), 4, 2);
    }
}

// Stands upright on the pivot whatever the visible trunk does; the palm's leans only 0.2 aside by
// a height of 4.
void AddTrunkCollider(JibShape& shape, float radius, float height) {
    shape.solid.cylinder({0, 0, 0}, {0, height, 0}, radius, 8);
}

}  // namespace

void AddWarpGate(JibShape& shape) {
    constexpr int kSides = 16;
    constexpr float kBeamRadius = kWarpGateRadius * 0.8f;
    shape.in(Finish::Paint, kDarkSteel).lathe({{kWarpGateRadius, 0}, {kBeamRadius, 0.08f}}, kSides);
    shape.in(Finish::Glow, Color::hex(0xe9d2ff)).lathe({{kBeamRadius, 0.08f}, {0, 0.08f}}, kSides);
    shape.in(Finish::Beam).pen.paint = [](Vec3 point) {
        // The alpha falls from 0.55 at the ground to 0 at the top, so the beam fades out without a
        // visible edge.
        return Color{kWarpLight.r, kWarpLight.g, kWarpLight.b, 0.55f * (1 - (point.y / kWarpGateHeight))};
    };
    // Uses the look directly, because another call of in() would clear the paint just set.
    shape.look.lathe({{kBeamRadius, 0.08f}, {kBeamRadius, kWarpGateHeight}}, kSides);
    for (const float radius : {0.95f, 0.9f, 0.8f}) {
        // The translations add up, so the hoops hang at 0.85, 1.7 and 2.55. The look's pen stays
        // up there afterwards; the sparks are unaffected, as they have a builder of their own.
        shape.in(Finish::Glow, kWarpLight).translate({0, 0.85f, 0}).torus(radius, 0.09f, kSides, 3);
    }
    AddWarpSparks(shape.circling);
}

void AddTrampoline(JibShape& shape) {
    constexpr int kSides = kTrampolineSides;
    constexpr float kMat = kTrampolineMatHeight;
    const Outline padding = {{5, 0}, {4.3f, kMat}, {kTrampolineMatRadius, kMat}};
    shape.in(Finish::Bank).lathe({padding[0], padding[1]}, kSides);
    shape.in(Finish::Rail).lathe({padding[1], padding[2]}, kSides);
    shape.solid.lathe(padding, kSides);
    // Each ring starts at the radius where the last one ended. They all lie at one height, so an
    // overlap would flicker and a gap would show through.
    const struct {
        float outer, inner;
        Color color;
    } rings[] = {{kTrampolineMatRadius, 2.2f, Color::hex(0x232a38)},
                 {2.2f, 2, kWhitePaint},
                 {2, 0.7f, Color::hex(0x232a38)},
                 {0.7f, 0, Color::hex(0xffd23f)}};
    for (const auto& ring : rings)
        shape.in(Finish::Paint, ring.color).lathe({{ring.outer, kMat}, {ring.inner, kMat}}, kSides);
}

void AddTreeProp(JibShape& shape) {
    // A fixed seed gives the same tree at every drawing.
    Random random(67);
    // The look and the obstacle are separate builders whose pens must stand at the same place, or
    // the crowns would not match the leaves.
    AddLeafyTree(shape.in(Finish::Paint), random, &shape.obstacle);
    AddTrunkCollider(shape, 0.4f, 5);
}

void AddPalmProp(JibShape& shape) {
    AddPalm(shape.in(Finish::Paint), &shape.obstacle);
    AddTrunkCollider(shape, 0.35f, 5);
}

void AddFloodlightProp(JibShape& shape) {
    AddFloodlight(shape.in(Finish::Paint));
    AddTrunkCollider(shape, 0.2f, 9);
}

void AddHedge(JibShape& shape) {
    constexpr Vec3 kTrough{1.2f, 0.4f, 4};
    shape.wallIn(Finish::Bank).box({0, kTrough.y / 2, 0}, kTrough, 0.03f);
    Random random(97);
    // The clumps are 0.93 apart but about 1.36 across, so they merge into one hedge. They share
    // one random sequence and so differ from each other.
    for (const float z : {-1.4f, -0.47f, 0.47f, 1.4f}) {
        AddFoliage(shape.in(Finish::Paint), {0, 0.75f, z}, {0.68f, 0.6f, 0.68f}, kLeafGreen, random);
    }
    // Reaches up to 1.1, while the leaves end at 1.35, so their tips do not collide.
    shape.solid.box({0, 0.55f, 0}, {kTrough.x, 1.1f, kTrough.z});
}

void AddTrafficCones(JibShape& shape) {
    const Outline flank = {{0.22f, 0.05f}, {0.15f, 0.35f}, {0.11f, 0.53f}, {0.05f, 0.8f}, {0, 0.8f}};
    for (const float z : {-1.7f, 0.0f, 1.7f}) {
        shape.place({0, 0, z}, 0);
        shape.in(Finish::Paint, kDarkSteel).box({0, 0.025f, 0}, {0.6f, 0.05f, 0.6f});
        for (std::size_t i = 1; i < flank.size(); ++i) {
            // The second band, from 0.35 to 0.53, is the white stripe; the last one is the flat
            // cap at 0.8.
            shape.in(Finish::Paint, i == 2 ? kWhitePaint : kOrangePaint).lathe({flank[i - 1], flank[i]}, 8);
        }
        shape.solid.lathe(flank, 6);
    }
}

void AddBarrels(JibShape& shape) {
    constexpr float kRadius = 0.55f;
    constexpr float kHeight = 1.3f;
    const Outline drum = {{kRadius, 0}, {kRadius, kHeight}, {0, kHeight}};
    for (const float z : {-1.4f, 0.0f, 1.4f}) {
        shape.place({0, 0, z}, 0);
        shape.wallIn(Finish::Rail).lathe(drum, 10);
        for (const float y : {0.4f, 0.85f}) {
            // Calling in() drops the wall shading, so the hoops are an even grey.
            shape.in(Finish::Rail, {0.65f, 0.65f, 0.65f, 1});
            shape.look.lathe({{kRadius, y}, {kRadius + 0.04f, y + 0.04f}, {kRadius, y + 0.08f}}, 10);
        }
        shape.solid.lathe(drum, 10);
    }
}

void AddFlagArch(JibShape& shape) {
    constexpr float kPost = 1.9f;
    constexpr float kHeight = 4;
    constexpr float kSquare = 0.3f;
    constexpr int kColumns = 12;
    for (const float x : {-kPost, kPost}) {
        shape.in(Finish::Steel, kBrightSteel).cylinder({x, 0, 0}, {x, kHeight, 0}, 0.1f, 6);
        shape.solid.cylinder({x, 0, 0}, {x, kHeight, 0}, 0.1f, 6);
    }
    // Twelve columns of 0.3 span -1.8 to 1.8, just up to the posts' inner sides, and three rows
    // fill 3 to 3.9. Cell 13 is row 1, column 1: its low corner is (-1.5, 3.3), and the even sum
    // makes it white. The flags get no collider.
    for (int cell = 0; cell < 3 * kColumns; ++cell) {
        const int row = cell / kColumns;
        const int column = cell % kColumns;
        const Vec2 low = Vec2{-1.8f, 3} + Vec2{static_cast<float>(column), static_cast<float>(row)} * kSquare;
        const Vec2 high = low + Vec2{kSquare, kSquare};
        shape.in(Finish::Paint, (row + column) % 2 == 0 ? kWhitePaint : Color::hex(0x232a38));
        // The same corners are drawn with opposite normals, so the chequers show from the front
        // and the back.
        for (const float side : {-1.0f, 1.0f}) {
            shape.look.face({{low.x, low.y, 0}, {high.x, low.y, 0}, {high.x, high.y, 0}, {low.x, high.y, 0}},
                            {0, 0, side});
        }
    }
}

}  // namespace velmora
