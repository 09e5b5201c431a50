/*
 * Builds upright blocks with a bound rim, and the ledges and grind boxes based on them.
 * AddPlatform does the drawing: it raises the plan into rings at several heights and joins them
 * with bands, while the collider is a plain loft. AddLedge adds grind lines along the long edges,
 * and AddGrindBox then renames those lines by index.
 */
#include "content/park/shapes/platforms.h"

namespace velmora {
namespace {

constexpr float kBlockHeight = 1.5f;
constexpr float kSteelRimWidth = 0.05f;
constexpr float kPaintedRimWidth = 0.09f;
/// Keeps the rim from flickering against the wall of a ramp that has been sunk into the top.
constexpr float kRimOverhang = 0.008f;
/// A grinding rider's wheels run this far in from the edge, so that they rest on the top.
constexpr float kGrindInset = 0.08f;

// Moves each corner so that both its edges shift inward by the distance; a negative distance moves
// them outward. With 0.05, the corner (2, -2) of a square of side 4 goes to (1.95, -1.95).
// Neighbouring points must differ and no edge may double back on the last, or the divisor becomes
// zero.
Outline Inset(const Outline& plan, float distance) {
    const auto inward = [&](std::size_t edge) {
        const Vec2 along = normalized(plan[(edge + 1) % plan.size()] - plan[edge % plan.size()]);
        return Vec2{-along.y, along.x};
    };
    Outline inset;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        // Adding the size before taking one away keeps the unsigned index from wrapping at the
        // first corner.
        const Vec2 before = inward(i + plan.size() - 1);
        const Vec2 after = inward(i);
        inset.push_back(plan[i] + (before + after) * (distance / (1 + dot(before, after))));
    }
    return inset;
}

Path Raised(const Outline& plan, float height, float gradient) {
    Path ring;
    for (const Vec2 point : plan) ring.push_back({point.x, height + (gradient * point.y), point.y});
    return ring;
}

/// Flat faces from one ring up or in to the next.
void AddBand(MeshBuilder& mesh, const Path& from, const Path& to) {
    // Both rings need the same number of points in the same order, since corners are paired by
    // index.
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::size_t next = (i + 1) % from.size();
        const Vec3 along = from[next] - from[i];
        // The sideways part points out of the plan and settles the walls. On a level rim it is at
        // right angles to the face's normal, so the small upward part decides.
        mesh.face({from[i], from[next], to[next], to[i]}, {along.z, 0.01f, -along.x});
    }
}

}  // namespace

void AddPlatform(JibShape& shape, const Platform& platform) {
    const bool steel = platform.rim == Finish::Steel;
    const float rimWidth = steel ? kSteelRimWidth : kPaintedRimWidth;
    const Path foot = Raised(platform.plan, 0, 0);
    const Outline rimPlan = Inset(platform.plan, -kRimOverhang);
    // The lowest point of the top must be higher than the rim is wide, or the wall would end below
    // the foot.
    const Path wallTop = Raised(platform.plan, platform.height - rimWidth, platform.gradient);
    const Path belowRim = Raised(rimPlan, platform.height - rimWidth, platform.gradient);
    const Path edge = Raised(rimPlan, platform.height, platform.gradient);
    const Path top = Raised(Inset(platform.plan, rimWidth), platform.height, platform.gradient);

    shape.wallIn(platform.sides).face(foot, {0, -1, 0});
    AddBand(shape.look, foot, wallTop);
    AddBand(shape.in(platform.rim, steel ? kBrightSteel : kWhite), belowRim, edge);
    // Draws with the pen that the rim's finish has just set, so it must stay between the two calls
    // of in().
    AddBand(shape.look, edge, top);
    shape.in(Finish::Bank).face(top, {0, 1, 0});
    shape.solid.loft({foot, Raised(platform.plan, platform.height, platform.gradient)});
}

void AddRimmedBox(JibShape& shape, Vec3 size, float gradient) {
    AddPlatform(shape, {.plan = RectangleOutline({size.x, size.z}),
                        .height = size.y,
                        .gradient = gradient,
                        .sides = Finish::Bank,
                        .rim = Finish::Rail});
}

void AddBlock(JibShape& shape, float side) {
    AddPlatform(shape, {.plan = RectangleOutline({side, side}), .height = kBlockHeight});
}

void AddEdgeGrinds(JibShape& shape, Vec3 size, float x, float gradient) {
    const Vec3 toEnd = Vec3{0, gradient, 1} * (size.z / 2);
    for (const float side : {-1.0f, 1.0f}) {
        // A ledge 1.2 wide has its lines at x = -0.52 and 0.52, the negative side first.
        const Vec3 middle(x + (side * ((size.x / 2) - kGrindInset)), size.y, 0);
        shape.addGrind(GrindLine::Type::Edge, middle - toEnd, middle + toEnd);
    }
}

void AddLedge(JibShape& shape, Vec3 size, float gradient) {
    AddRimmedBox(shape, size, gradient);
    AddEdgeGrinds(shape, size, 0, gradient);
}

void AddGrindBox(JibShape& shape, Vec3 size) {
    AddLedge(shape, size);
    NameSideGrinds(shape);
}

void NameSideGrinds(JibShape& shape) {
    // Needs at least two lines, and the side lines must have been added first.
    shape.grinds[0].name = "colYoko1";
    shape.grinds[1].name = "colYoko2";
}

void AddEndGrinds(JibShape& shape, Vec3 size) {
    const float x = size.x / 2;
    const float z = (size.z / 2) - kGrindInset;
    // Bypasses addGrind to give its own names; the type stays Edge by default.
    shape.grinds.push_back({.name = "colTate1", .from = {-x, size.y, -z}, .to = {x, size.y, -z}});
    shape.grinds.push_back({.name = "colTate2", .from = {-x, size.y, z}, .to = {x, size.y, z}});
}

}  // namespace velmora
