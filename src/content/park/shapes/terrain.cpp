/*
 * Assembles the larger pieces from three sorts of shape: hills given by a side view, ramps set on
 * plans, and curved walls that are extruded or swept round. Hills take a function instead of a
 * finished line, because AddHill asks for the side view twice, at the drawn detail and at the
 * finer one for the solid mesh. Paired pieces build one half, move the shape's placement with
 * place and build the other half. The measurements of a piece have to agree with each other, since
 * its parts meet only where their sums come out equal.
 */
#include "content/park/shapes/terrain.h"

#include <cmath>

#include "content/park/shapes/rails.h"
#include "content/park/shapes/ramps.h"

namespace velmora {
namespace {

constexpr float kTowerWidth = 12;
constexpr Color kSignalOrange = Color::hex(0xf08a24);
constexpr Color kStripe = Color::hex(0xf4f1e8);

/// A wave from one level to another, as (z, height), without its first point.
void AppendWave(Outline& line, Vec2 to, int pieces) {
    // Reads the last point of the line, so the line must already hold its starting point.
    const Vec2 from = line.back();
    for (int i = 1; i <= pieces; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(pieces);
        // The cosine makes the wave level at both ends, so it joins flat ground or a deck without
        // a kink. From (-2, 0) to (0, 0.5), the halfway point is (-1, 0.25), while a quarter of
        // the way gains only about 15% of the height.
        line.push_back({lerp(from.x, to.x, share), lerp(from.y, to.y, (1 - OnCircle(180 * share).x) / 2)});
    }
}

/// The strip from x = `left` to `right` of a surface whose side view is `line`, given toward +z.
void AddLane(MeshBuilder& mesh, const Outline& line, float left, float right) {
    std::vector<Path> rows;
    for (const Vec2 point : line) rows.push_back({{right, point.y, point.x}, {left, point.y, point.x}});
    mesh.sheet(rows);
}

void AddSkirt(MeshBuilder& mesh, const Outline& line, float width) {
    const float x = width / 2;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 a = line[i - 1];
        const Vec2 b = line[i];
        for (const float side : {-x, x})
            mesh.face({{side, 0, a.x}, {side, 0, b.x}, {side, b.y, b.x}, {side, a.y, a.x}}, {side, 0, 0});
    }
    for (const Vec2 end : {line.front(), line.back()}) {
        // The direction of an end wall is taken from its own z, so the line has to start at a
        // negative z and end at a positive one.
        mesh.face({{-x, 0, end.x}, {x, 0, end.x}, {x, end.y, end.x}, {-x, end.y, end.x}}, {0, 0, end.x});
    }
    mesh.face({{-x, 0, line.front().x}, {x, 0, line.front().x}, {x, 0, line.back().x}, {-x, 0, line.back().x}},
              {0, -1, 0});
}

/// A solid whose side view `lineAt(detail)` gives, with a painted line down each side of its top.
void AddHill(JibShape& shape, float width, const std::function<Outline(int)>& lineAt) {
    const float x = width / 2;
    // Each stripe takes a fortieth of the width, 0.3 on a tower 12 wide. The three lanes share
    // their edges and do not overlap.
    const float inner = x - (width / 40);
    const Outline drawn = lineAt(1);
    AddLane(shape.in(Finish::Bank), drawn, -inner, inner);
    AddLane(shape.in(Finish::Paint, kStripe), drawn, -x, -inner);
    AddLane(shape.look, drawn, inner, x);
    AddSkirt(shape.wallIn(Finish::Edge), drawn, width);
    const Outline ridden = lineAt(kSolidDetail);
    // The solid top needs no stripes and is a single lane across the full width.
    AddLane(shape.solid, ridden, -x, x);
    AddSkirt(shape.solid, ridden, width);
}

/// Along both sides of a tower's deck. Its back stays open, for a rider who comes from there and for the camera.
void AddSideRails(JibShape& shape, float height, float front, float back) {
    constexpr float kInset = 0.1f;
    for (const float x : {kInset - kTowerWidth / 2, kTowerWidth / 2 - kInset}) {
        AddGuardRail(shape, {x, height, front}, {x, height, back - kInset});
    }
}

/// Two of a ramp, the second turned about the pivot, each with its centre `offset` along its own z.
void AddPair(JibShape& shape, const Ramp& ramp, float width, float offset) {
    for (const float side : {1.0f, -1.0f}) {
        // The second ramp is both moved to the other side and turned, so a positive offset sends
        // the two backs apart and a negative one brings them together. The placement stays turned
        // afterwards; whatever is added next has to set its own.
        shape.place({0, 0, side * offset}, side > 0 ? 0 : 180);
        AddRamp(shape, ramp, StraightPlan(ramp, width));
    }
}

/// The cross-section of a curved wall as (distance from the axis, height): its inside leaves the ground at the axis
/// and follows a circle up to `endAngle`.
Outline CurvedWall(float radius, float endAngle, int pieces) {
    constexpr float kThickness = 0.45f;
    const float outer = radius + kThickness;
    // The outside circle has the same centre, and this is the angle at which it comes down to
    // height 0. With a radius of 4.5 the outer one is 4.95, the angle about -65 degrees and the
    // foot about 2.06 from the axis.
    const float footAngle = -kRadToDeg * std::asin(radius / outer);
    Outline wall = ArcOutline({0, radius}, Vec2{radius, radius}, -90, endAngle, pieces);
    const Outline outside = ArcOutline({0, radius}, Vec2{outer, outer}, endAngle, footAngle, pieces);
    // The inside runs up and the outside comes back down, which makes one closed outline whose
    // last edge lies on the ground.
    wall.insert(wall.end(), outside.begin(), outside.end());
    return wall;
}

std::vector<Path> HalfTurnOf(const Outline& wall, float floorRadius, float shift, int pieces) {
    std::vector<Path> rings;
    for (const Vec2 direction : ArcOutline({0, 0}, {1, 1}, 0, 180, pieces)) {
        Path& ring = rings.emplace_back();
        for (const Vec2 point : wall) {
            // The outline's x counts from the edge of the flat floor, so the floor radius is added
            // before it is turned. The directions go from +x over +z to -x, which leaves the -z
            // side open.
            const Vec2 place = direction * (floorRadius + point.x);
            ring.push_back({place.x, point.y, place.y + shift});
        }
    }
    return rings;
}

}  // namespace

void AddRollIn(JibShape& shape) {
    constexpr float kHeight = 12;
    AddHill(shape, kTowerWidth, [](int detail) {
        // The slope rises from z = -24 to 14, and the level deck fills the rest up to 24. The side
        // rails begin 1 behind the crest.
        Outline line = {{-24, 0}};
        AppendWave(line, {14, kHeight}, 16 * detail);
        line.push_back({24, kHeight});
        return line;
    });
    AddSideRails(shape, kHeight, 15, 24);
}

void AddBigAir(JibShape& shape) {
    constexpr float kHeight = 14;
    constexpr Ramp kLaunch{.curve = Ramp::Curve::Arc, .run = 10, .height = 3};
    AddHill(shape, kTowerWidth, [&](int detail) {
        Outline line = SlopeOf(kLaunch, detail);
        // The launch ramp's slope starts at its lip, so it now has the lip at -28 and the toe at
        // -18. A level stretch to -16 follows before the wave climbs to the deck at 20.
        for (Vec2& point : line) point.x -= 28;
        line.push_back({-16, 0});
        AppendWave(line, {20, kHeight}, 16 * detail);
        line.push_back({28, kHeight});
        // The trough stays clear of the ground, which it would flicker against.
        for (Vec2& point : line) point.y = std::max(point.y, 0.04f);
        return line;
    });
    AddSideRails(shape, kHeight, 21, 28);
}

void AddVertRamp(JibShape& shape) {
    constexpr Ramp kWall{.curve = Ramp::Curve::Quarter, .run = 4.5f, .height = 4, .deck = 1.5f};
    constexpr float kWidth = 14;
    constexpr float kEnd = 9;
    // The depth is 6, so the centres lie at 6, the backs at 9 and the toes at 3. That leaves a
    // flat of 6 between the two walls.
    AddPair(shape, kWall, kWidth, kEnd - (kWall.depth() / 2));
    for (const float yaw : {0.0f, 180.0f}) {
        shape.place({0, 0, 0}, yaw);
        const Vec3 corner{kWidth / 2 - 0.1f, kWall.height, kEnd - 0.1f};
        // Mirroring the corner in x gives the other end of the rail, which runs across the back
        // edge of the deck.
        AddGuardRail(shape, corner * Vec3{-1, 1, 1}, corner);
    }
}

void AddSpine(JibShape& shape) {
    constexpr Ramp kSide{.curve = Ramp::Curve::Arc, .run = 3.85f, .height = 2, .deck = 0.15f};
    // The negative half depth puts both backs at z = 0. The two decks of 0.15 join into one ridge
    // 0.3 wide, and the toes lie at -4 and 4.
    AddPair(shape, kSide, 6, -kSide.depth() / 2);
}

void AddAFrame(JibShape& shape) {
    constexpr Ramp kSide{.curve = Ramp::Curve::Straight, .run = 1.7f, .height = 0.6f, .deck = 0.3f};
    AddPair(shape, kSide, 4, -kSide.depth() / 2);
}

void AddRoller(JibShape& shape) {
    AddHill(shape, 4, [](int detail) {
        Outline line = {{-2, 0}};
        AppendWave(line, {0, 0.5f}, 6 * detail);
        AppendWave(line, {2, 0}, 6 * detail);
        return line;
    });
}

void AddPyramid(JibShape& shape) {
    constexpr Ramp kSide{.curve = Ramp::Curve::Straight, .run = 2.8f, .height = 1, .deck = 1.2f};
    RampPlan plan{.ribs = {}, .closed = true};
    // The first corner comes again at the end to close the ring. The directions reach out by 1
    // along x and z alike, so the top is a square of 2.4 and the base one of 8.
    for (const Vec3 out : Path{{1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}, {1, 0, 1}}) {
        plan.ribs.push_back({Vec3{}, out * kSide.deck, out});
    }
    AddRamp(shape, kSide, plan);
}

void AddDome(JibShape& shape) {
    const auto profile = [](int pieces) {
        // Here x is the distance from the axis: the profile starts at the rim and ends on the
        // axis, where the wave is level and the top comes out round.
        Outline line = {{2, 0}};
        AppendWave(line, {0, 0.6f}, pieces);
        return line;
    };
    shape.in(Finish::Bank).lathe(profile(6), 16);
    shape.solid.lathe(profile(6 * kSolidDetail), 16);
}

void AddCrater(JibShape& shape) {
    constexpr Ramp kOutside{.curve = Ramp::Curve::Straight, .run = 2.6f, .height = 1.2f, .deck = 0.2f};
    constexpr Ramp kInside{.curve = Ramp::Curve::Arc, .run = 2.8f, .height = 1.2f, .deck = 0.2f};
    // The ridge is the circle where the decks of both ramps meet, at 7 - 2.8 = 4.2. The outer lip
    // then lies at 4.4 with its toe at 7, and the inner lip at 4 with its toe at 1.2. Both ramps
    // need the same height for the decks to join.
    constexpr float kRidge = 7 - kOutside.depth();
    AddRamp(shape, kOutside, MoundPlan(kOutside, kRidge + kOutside.deck));
    AddRamp(shape, kInside, BasinPlan(kInside, kRidge - kInside.deck));
}

void AddFullPipe(JibShape& shape) {
    constexpr float kRadius = 4.5f;
    constexpr float kEnd = 5;
    constexpr float kCollar = 0.5f;
    shape.materials[kBankSlot] = kConcreteMaterial;
    for (const float yaw : {0.0f, 180.0f}) {
        shape.place({0, 0, 0}, yaw);
        const Outline wall = CurvedWall(kRadius, 90, 14);
        // The wall goes from the ground to the top of the circle, so this is half a pipe, and the
        // turn by 180 degrees supplies the other half. The ends can stay open because the collars
        // continue the same outline from there.
        shape.in(Finish::Bank).extrude(wall, kCollar - kEnd, kEnd - kCollar, MeshBuilder::Ends::Open);
        shape.in(Finish::Paint, kSignalOrange).extrude(wall, -kEnd, kCollar - kEnd);
        shape.look.extrude(wall, kEnd - kCollar, kEnd);
        shape.solid.extrude(CurvedWall(kRadius, 90, 14 * kSolidDetail), -kEnd, kEnd);
    }
}

void AddCradle(JibShape& shape) {
    constexpr float kRadius = 6;
    constexpr float kFloorRadius = 3.5f;
    constexpr float kLipAngle = 35;
    constexpr float kShift = -5;
    constexpr int kTurnPieces = 14;
    shape.materials[kBankSlot] = kConcreteMaterial;
    shape.in(Finish::Bank).loft(HalfTurnOf(CurvedWall(kRadius, kLipAngle, 10), kFloorRadius, kShift, kTurnPieces));
    // Only the profile is finer here; the turn keeps its pieces, so the solid wall has the same
    // corners in plan as the drawn one.
    shape.solid.loft(HalfTurnOf(CurvedWall(kRadius, kLipAngle, 10 * kSolidDetail), kFloorRadius, kShift, kTurnPieces));
    Path lip;
    // The wall is 0.45 thick, so 0.2 outside its inner face is close to the middle of the rim, and
    // the tube covers the rim on both sides.
    const Vec2 lipPoint = Vec2{0, kRadius} + OnCircle(kLipAngle) * (kRadius + 0.2f);
    // An outline of one point gives rings of one point, which together trace the lip round the
    // turn.
    for (const Path& ring : HalfTurnOf({lipPoint}, kFloorRadius, kShift, kTurnPieces)) lip.push_back(ring.front());
    shape.in(Finish::Steel, kSignalOrange).tube(lip, 0.32f, 6);
}

}  // namespace velmora
