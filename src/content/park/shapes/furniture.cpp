/*
 * Builds the park's furniture, each piece from three things that must agree: the mesh that is
 * seen, simple solids for collisions, and the lines a rider can grind. Planks, hoops and seats are
 * shared parts, and every Add function for a piece fills the shape it is given round the pivot,
 * standing on the ground. The solids are mostly plain boxes down to the ground, so a rider cannot
 * get in among thin legs and bars. Choosing a finish also readies the `look` builder, so later
 * direct calls on it draw with the finish chosen last.
 */
#include "content/park/shapes/furniture.h"

#include "content/park/shapes/greenery.h"
#include "content/park/shapes/platforms.h"

namespace velmora {
namespace {

constexpr auto kEdge = GrindLine::Type::Edge;
constexpr float kPlankThickness = 0.08f;

/// A board with its top at `size.y` and a painted nosing on both long edges, `x` to the side of the pivot.
void AddPlank(JibShape& shape, Vec3 size, float x) {
    // `size.y` is the height of the top, not a thickness. A plank 0.9 wide gets a board of 0.8 and
    // a nosing from 0.4 to 0.45 on each side, so the total width is exactly `size.x`.
    constexpr float kNosing = 0.05f;
    const Vec3 centre(x, size.y - (kPlankThickness / 2), 0);
    shape.in(Finish::Bank).box(centre, {size.x - (2 * kNosing), kPlankThickness, size.z});
    for (const float side : {-0.5f, 0.5f}) {
        shape.in(Finish::Rail).box(centre + Vec3{side * (size.x - kNosing), 0, 0}, {kNosing, kPlankThickness, size.z});
    }
}

/// A plank that is solid down to the ground and can be ground on both edges.
void AddSeat(JibShape& shape, Vec3 size, float x) {
    AddPlank(shape, size, x);
    shape.solid.box({x, size.y / 2, 0}, size);
    AddEdgeGrinds(shape, size, x);
}

/// A steel hoop across the object, standing on the ground, under a plank whose top is at `height`.
void AddHoop(JibShape& shape, float left, float right, float height, float z) {
    constexpr float kRadius = 0.04f;
    // Places the tube's axis so that it just touches the underside of the plank: for a top at 0.65
    // the axis is at 0.53.
    const float y = height - kPlankThickness - kRadius;
    const Path hoop = {{left, 0, z}, {left, y, z}, {right, y, z}, {right, 0, z}};
    shape.in(Finish::Rail).tube(hoop, kRadius, 4, MeshBuilder::Ends::Open);
}

void AddContainerFrame(JibShape& shape, Vec3 size) {
    constexpr float kBeam = 0.18f;
    // Beam centres lie half a beam inside the given size, so the outer faces are flush with it:
    // 1.41 for a width of 3.
    const Vec3 reach = (size - kOne * kBeam) / 2.0f;
    const Vec3 centre(0, size.y / 2, 0);
    MeshBuilder& frame = shape.in(Finish::Container, {0.72f, 0.72f, 0.72f, 1});
    const auto scope = frame.scope();
    // One flat spot of the texture: the beams are not corrugated.
    frame.pen.region = {{0.03f, 0.5f}, {0.031f, 0.501f}};
    // The corners of a 2 by 2 rectangle serve as pairs of signs. Each pair places one beam along
    // each axis, twelve in all.
    for (const Vec2 corner : RectangleOutline({2, 2})) {
        frame.box(centre + reach * Vec3{corner.x, 0, corner.y}, {kBeam, size.y, kBeam});
        // Shortened by a beam at both ends, so that it fits between the uprights without
        // overlapping them.
        frame.box(centre + reach * Vec3{corner.x, corner.y, 0}, {kBeam, kBeam, size.z - (2 * kBeam)});
        frame.box(centre + reach * Vec3{0, corner.x, corner.y}, {size.x - (2 * kBeam), kBeam, kBeam});
    }
    frame.pen.color = {0.45f, 0.45f, 0.45f, 1};
    for (const float x : {-0.9f, -0.25f, 0.25f, 0.9f}) {
        // Puts the upright bars on the -z end only, in the recess in front of the wall.
        const float z = 0.03f - (size.z / 2);
        frame.cylinder({x, kBeam, z}, {x, size.y - kBeam, z}, 0.035f, 4, MeshBuilder::Ends::Open);
    }
}

}  // namespace

void AddBleachers(JibShape& shape) {
    constexpr float kLength = 4;
    constexpr float kTierDepth = 1.1f;
    float height = 0;
    for (const float x : {-kTierDepth, 0.0f, kTierDepth}) {
        // The tiers rise toward +x, with tops at 0.5, 1 and 1.5.
        height += 0.5f;
        AddPlank(shape, {kTierDepth, height, kLength}, x);
        for (const float z : {-1.7f, 1.7f}) AddHoop(shape, x - 0.45f, x + 0.45f, height, z);
        shape.solid.box({x, height / 2, 0}, {kTierDepth, height, kLength});
        // Only the edge facing the lower tiers gets a line, 0.08 in from the rim; the first one
        // lies at x = -1.57.
        const float edge = x - (kTierDepth / 2) + 0.08f;
        shape.addGrind(kEdge, {edge, height, -kLength / 2}, {edge, height, kLength / 2});
    }
}

void AddPlanter(JibShape& shape) {
    constexpr Vec3 kSize{5, 1, 8};
    constexpr Vec3 kBed{3.4f, 0.12f, 6.4f};
    AddGrindBox(shape, kSize);
    AddEndGrinds(shape, kSize);
    // Centred on the rim's height, so the bed shows 0.06 above it.
    shape.in(Finish::Paint, Color::hex(0x5c9e3f)).box({0, kSize.y, 0}, kBed, 0.04f);
    // A fixed seed makes every planter look the same.
    Random random(42);
    for (const Vec2 spot : Outline{{-0.7f, -2.3f}, {0.7f, -1.2f}, {-0.6f, 0}, {0.7f, 1.2f}, {-0.6f, 2.3f}}) {
        AddFoliage(shape.in(Finish::Paint), {spot.x, kSize.y + 0.15f, spot.y}, {0.85f, 0.55f, 0.85f}, kLeafGreen,
                   random);
        shape.in(Finish::Paint, spot.x < 0 ? Color::hex(0xff7aa8) : Color::hex(0xffd94a));
        // The blossoms go across from the bush: one at x = -0.7 puts them at 1.05. Neither has a
        // solid of its own here.
        shape.look.sphere({-spot.x * 1.5f, kSize.y + 0.1f, spot.y}, {0.4f, 0.22f, 0.4f}, 5, 3);
    }
}

void AddStage(JibShape& shape) {
    constexpr Vec3 kSize{6, 1.2f, 8};
    AddPlank(shape, kSize, 0);
    for (const float z : {-3.7f, -1.25f, 1.25f, 3.7f}) {
        AddHoop(shape, -2.8f, 2.8f, kSize.y, z);
        // Braces that rise from both feet to the middle, in the finish that AddHoop has just
        // chosen.
        shape.look.tube({{-2.8f, 0.05f, z}, {0, kSize.y - 0.2f, z}, {2.8f, 0.05f, z}}, 0.03f, 4,
                        MeshBuilder::Ends::Open);
    }
    // Solid throughout, although the stage looks open below.
    shape.solid.box({0, kSize.y / 2, 0}, kSize);
    AddEdgeGrinds(shape, kSize);
    NameSideGrinds(shape);
    AddEndGrinds(shape, kSize);
}

void AddContainer(JibShape& shape) {
    constexpr Vec3 kSize{3, 3, 8};
    // The lines of the underside serve a container that has been turned over; they lie clear of a rider beside it.
    constexpr float kUndersideLines = -0.3f;
    // The walls are 0.07 smaller on each side than the frame, which lets the beams stand proud.
    // The solid keeps the full size.
    shape.wallIn(Finish::Container).box({0, kSize.y / 2, 0}, kSize - kOne * 0.14f);
    AddContainerFrame(shape, kSize);
    shape.solid.box({0, kSize.y / 2, 0}, kSize);
    for (const float y : {kSize.y, kUndersideLines}) {
        // Only the height changes between the two passes: the y passed here is where the lines
        // lie, at 3 and at -0.3.
        AddEdgeGrinds(shape, {kSize.x, y, kSize.z});
        for (const float z : {-3.92f, 3.92f}) shape.addGrind(kEdge, {-kSize.x / 2, y, z}, {kSize.x / 2, y, z});
    }
}

void AddPicnicTable(JibShape& shape) {
    constexpr Vec3 kTop{1.3f, 1.1f, 4};
    constexpr Vec3 kSeat{0.55f, 0.65f, 4};
    constexpr float kSeatOffset = 1.3f;
    AddSeat(shape, kTop, 0);
    for (const float x : {-kSeatOffset, kSeatOffset}) AddSeat(shape, kSeat, x);
    for (const float z : {-1.5f, 1.5f}) {
        AddHoop(shape, -0.45f, 0.45f, kTop.y, z);
        // Runs from seat to seat under the table top, as the crossbar that joins them.
        AddHoop(shape, -kSeatOffset, kSeatOffset, kSeat.y, z);
    }
}

void AddBench(JibShape& shape) {
    constexpr Vec3 kSeat{0.9f, 0.65f, 4};
    AddSeat(shape, kSeat, 0);
    for (const float z : {-1.6f, 0.0f, 1.6f}) AddHoop(shape, -0.35f, 0.35f, kSeat.y, z);
}

void AddRoadBarrier(JibShape& shape) {
    constexpr float kHeight = 1.1f;
    const Outline section = {{-0.5f, 0},       {0.5f, 0},         {0.5f, 0.12f},   {0.24f, 0.42f},
                             {0.15f, kHeight}, {-0.15f, kHeight}, {-0.24f, 0.42f}, {-0.5f, 0.12f}};
    // Replaces the material in the bank's slot for this shape, so the wall drawn with that finish
    // comes out as concrete.
    shape.materials[kBankSlot] = kConcreteMaterial;
    shape.wallIn(Finish::Bank).pen.creaseAngle = MeshBuilder::kFlat;
    shape.look.extrude(section, -2, 2);
    shape.in(Finish::Rail).box({0, kHeight - 0.04f, 0}, {0.36f, 0.1f, 4.02f});
    // Uses the same section as the mesh, so the sloping sides are as solid as they look.
    shape.solid.extrude(section, -2, 2);
    // One line along the middle serves both sides, as the top is only 0.3 wide.
    shape.addGrind(kEdge, {0, kHeight, -2}, {0, kHeight, 2});
}

void AddFence(JibShape& shape) {
    constexpr float kHeight = 1.3f;
    constexpr int kBars = 11;
    MeshBuilder& mesh = shape.in(Finish::Rail);
    mesh.box({0, kHeight - 0.04f, 0}, {0.12f, 0.08f, 4});
    mesh.box({0, 0.2f, 0}, {0.06f, 0.06f, 3.8f});
    for (const float z : {-1.93f, 1.93f}) mesh.box({0, (kHeight - 0.08f) / 2, z}, {0.1f, kHeight - 0.08f, 0.1f});
    // Integer division gives -5 to 5, which is 11 bars, the outermost at z = 1.6 and -1.6. An even
    // count would draw one bar more than it says.
    for (int bar = -kBars / 2; bar <= kBars / 2; ++bar) {
        const float z = 0.32f * static_cast<float>(bar);
        mesh.cylinder({0, 0.2f, z}, {0, kHeight - 0.05f, z}, 0.025f, 4, MeshBuilder::Ends::Open);
    }
    // Twice as wide as the top rail and closed between the bars, so nothing passes through the
    // fence.
    shape.solid.box({0, kHeight / 2, 0}, {0.24f, kHeight, 4});
    shape.addGrind(GrindLine::Type::Rail, {0, kHeight, -2}, {0, kHeight, 2});
}

}  // namespace velmora
