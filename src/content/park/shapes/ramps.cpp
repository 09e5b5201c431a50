/*
 * Builds the meshes of a ramp from a side view and a plan. SlopeOf gives the side view as points
 * from lip to toe, and PointOn sets such a point on a rib, so the same slope serves straight
 * ramps, corners and rings alike. AddRamp makes the slope twice, once as drawn and once finer for
 * the solid mesh, then adds the surface, the deck and the walls to both. Steps take a path of
 * their own, since their treads, nosings and risers have different finishes.
 */
#include "content/park/shapes/ramps.h"

#include <cmath>
#include <utility>

namespace velmora {
namespace {

constexpr int kArcPieces = 6;
constexpr int kQuarterPieces = 10;
constexpr float kStepHeight = 0.25f;
constexpr float kToePlateLength = 0.16f;
constexpr float kLipPlateLength = 0.06f;
constexpr float kCopingRadius = 0.055f;

// At a mitre the outward vector is (1, 0, -1), so a slope distance of 2 moves 2 along x and 2
// along z. The faces on both sides thus keep the grade of the straight ramp.
Vec3 PointOn(const RampRib& rib, Vec2 slopePoint) {
    return rib.lip + rib.outward * slopePoint.x + kUp * slopePoint.y;
}

Outline StepsOf(const Ramp& ramp) {
    // The step height is adjusted to fit a whole number of steps. The ramp's height must round to
    // at least one, because the count is a divisor.
    const int count = static_cast<int>(std::lround(ramp.height / kStepHeight));
    const Vec2 step = Vec2{ramp.run, -ramp.height} / static_cast<float>(count);
    // A run of 2 and a height of 0.5 give (0, 0.5), (1, 0.5), (1, 0.25), (2, 0.25), (2, 0). Odd
    // places are nosings and even ones the feet of risers; AddStairs relies on that order.
    Outline steps = {{0, ramp.height}};
    for (int i = 0; i < count; ++i) {
        const Vec2 nosing = steps.back() + Vec2{step.x, 0};
        steps.push_back(nosing);
        steps.push_back({nosing.x, nosing.y + step.y});
    }
    return steps;
}

/// The part of a slope between two neighbouring points, as one flat face for each pair of ribs.
void AddFacets(MeshBuilder& mesh, const RampPlan& plan, Vec2 upper, Vec2 lower) {
    for (std::size_t i = 1; i < plan.ribs.size(); ++i) {
        const RampRib& left = plan.ribs[i - 1];
        const RampRib& right = plan.ribs[i];
        mesh.face({PointOn(left, upper), PointOn(right, upper), PointOn(right, lower), PointOn(left, lower)},
                  kUp + left.outward + right.outward);
    }
}

void AddSkin(MeshBuilder& mesh, const RampPlan& plan, const Outline& slope) {
    // A straight slope with one or two fields is laid as separate faces, each with its own
    // direction. Curves, and plans with more ribs, go into one sheet.
    const bool flat = slope.size() == 2 && plan.ribs.size() <= 3;
    if (flat) {
        AddFacets(mesh, plan, slope[0], slope[1]);
        return;
    }
    std::vector<Path> rows;
    for (const Vec2 point : slope) {
        Path& row = rows.emplace_back();
        for (const RampRib& rib : plan.ribs) row.push_back(PointOn(rib, point));
    }
    mesh.sheet(rows);
}

void AddDeck(MeshBuilder& mesh, const RampPlan& plan, float height) {
    const Vec3 top = kUp * height;
    for (std::size_t i = 1; i < plan.ribs.size(); ++i) {
        const RampRib& left = plan.ribs[i - 1];
        const RampRib& right = plan.ribs[i];
        mesh.face({left.lip + top, right.lip + top, right.back + top, left.back + top}, kUp);
    }
}

void AddEndWall(MeshBuilder& mesh, const RampRib& rib, const Outline& slope, float side) {
    Path wall = {rib.back};
    // Without a deck the back and the lip coincide, and this point would repeat the first one of
    // the slope.
    if (rib.back != rib.lip) wall.push_back(rib.back + kUp * slope.front().y);
    for (const Vec2 point : slope) wall.push_back(PointOn(rib, point));
    // The cross product points along the row of ribs, so -1 turns the first wall outward and 1 the
    // last.
    mesh.face(wall, cross(rib.outward, kUp) * side);
}

void AddWalls(MeshBuilder& mesh, const RampPlan& plan, const Outline& slope) {
    if (plan.closed) return;
    AddEndWall(mesh, plan.ribs.front(), slope, -1);
    AddEndWall(mesh, plan.ribs.back(), slope, 1);
    const Vec3 top = kUp * slope.front().y;
    Path underside;
    for (std::size_t i = 0; i < plan.ribs.size(); ++i) {
        const RampRib& rib = plan.ribs[i];
        // Backs go in at the front and toes at the end. Two ribs give back 1, back 0, toe 0, toe
        // 1, which is one loop round the footprint.
        underside.insert(underside.begin(), rib.back);
        underside.push_back(PointOn(rib, slope.back()));
        if (i == 0) continue;
        const Vec3 before = plan.ribs[i - 1].back;
        mesh.face({before, rib.back, rib.back + top, before + top}, -rib.outward - plan.ribs[i - 1].outward);
    }
    mesh.face(underside, -kUp);
}

/// Moves `end` that far toward its neighbour, and returns where it was.
Vec2 Shorten(Vec2& end, Vec2 neighbour, float length) {
    return std::exchange(end, end + normalized(neighbour - end) * length);
}

void AddCoping(JibShape& shape, const RampPlan& plan, float height) {
    Path line;
    // The pipe's centre sits slightly behind the lip and half a radius below the deck, so half a
    // radius stands out above it.
    const Vec2 sunk(-kCopingRadius / 3, height - (kCopingRadius / 2));
    for (const RampRib& rib : plan.ribs) line.push_back(PointOn(rib, sunk));
    // Short of the end walls, which its caps would flicker against.
    line.front() += normalized(line[1] - line[0]) * 0.004f;
    line.back() += normalized(line[line.size() - 2] - line.back()) * 0.004f;
    shape.in(Finish::Steel, kBrightSteel).tube(line, kCopingRadius, 6);
}

/// The plates are cut out of the riding surface and not laid on it, so nothing flickers.
void AddRidingSurface(JibShape& shape, const Ramp& ramp, const RampPlan& plan, Outline slope) {
    // A toe at (0.6, 0) below a lip at (0, 0.8) moves to (0.504, 0.128), and the plate fills the
    // gap down to the old toe. Both ends have to be shortened before the bank skin is laid, as
    // that skin uses what is left. The segments next to them must be longer than the plates.
    const Vec2 toe = Shorten(slope.back(), slope[slope.size() - 2], kToePlateLength);
    AddSkin(shape.in(Finish::Steel, kDullSteel), plan, {slope.back(), toe});
    if (ramp.curve == Ramp::Curve::Quarter) {
        AddCoping(shape, plan, ramp.height);
    } else {
        const Vec2 lip = Shorten(slope.front(), slope[1], kLipPlateLength);
        AddSkin(shape.in(Finish::Steel, kBrightSteel), plan, {lip, slope.front()});
    }
    AddSkin(shape.in(Finish::Bank), plan, slope);
}

void AddStairs(JibShape& shape, const RampPlan& plan, const Outline& steps) {
    // Goes from nosing to nosing: tread up to the strip, the strip itself, then the riser below
    // it. The solid mesh takes the whole tread at once.
    for (std::size_t nosing = 1; nosing < steps.size(); nosing += 2) {
        const Vec2 strip = steps[nosing] - Vec2{kLipPlateLength, 0};
        AddFacets(shape.in(Finish::Bank), plan, steps[nosing - 1], strip);
        AddFacets(shape.in(Finish::Steel, kBrightSteel), plan, strip, steps[nosing]);
        AddFacets(shape.in(Finish::Edge), plan, steps[nosing], steps[nosing + 1]);
        AddFacets(shape.solid, plan, steps[nosing - 1], steps[nosing]);
        AddFacets(shape.solid, plan, steps[nosing], steps[nosing + 1]);
    }
    const float tread = steps[1].x;
    // One plane through all the nosings. It begins at the first one and ends one tread past the
    // toe, since the last nosing is still a step above the ground.
    AddFacets(shape.runPlate, plan, steps[1], steps.back() + Vec2{tread, 0});
}

}  // namespace

Outline SlopeOf(const Ramp& ramp, int detail) {
    switch (ramp.curve) {
        case Ramp::Curve::Arc: {
            // This is the circle that touches the ground at the toe and passes through the lip. A
            // run of 10 and a height of 3 give 109 / 6, about 18.2, and a lip angle of about 33
            // degrees. The height must not exceed the run, because asin stops at 90 degrees.
            const float radius = ((ramp.run * ramp.run) + (ramp.height * ramp.height)) / (2 * ramp.height);
            const float lipAngle = kRadToDeg * std::asin(ramp.run / radius);
            Outline arc =
                ArcOutline({ramp.run, radius}, Vec2{radius, radius}, 270 - lipAngle, 270, kArcPieces * detail);
            // Sets the lip exactly, so that rounding leaves no gap between slope and deck.
            arc.front() = {0, ramp.height};
            return arc;
        }
        case Ramp::Curve::Quarter:
            return ArcOutline({ramp.run, ramp.height}, {ramp.run, ramp.height}, 180, 270, kQuarterPieces * detail);
        case Ramp::Curve::Steps: return StepsOf(ramp);
        case Ramp::Curve::Straight: break;
    }
    return {{0, ramp.height}, {ramp.run, 0}};
}

void AddRamp(JibShape& shape, const Ramp& ramp, const RampPlan& plan) {
    const Outline drawn = SlopeOf(ramp, 1);
    // Only the curved slopes differ from the drawn ones; steps and straight slopes ignore the
    // detail.
    const Outline ridden = SlopeOf(ramp, kSolidDetail);
    if (ramp.curve == Ramp::Curve::Steps) {
        AddStairs(shape, plan, drawn);
    } else {
        AddRidingSurface(shape, ramp, plan, drawn);
        AddSkin(shape.solid, plan, ridden);
    }
    AddDeck(shape.in(Finish::Bank), plan, ramp.height);
    AddWalls(shape.wallIn(Finish::Edge), plan, drawn);
    AddDeck(shape.solid, plan, ramp.height);
    // The solid walls follow the finer slope, so that their upper edge meets the solid skin.
    AddWalls(shape.solid, plan, ridden);
}

}  // namespace velmora
