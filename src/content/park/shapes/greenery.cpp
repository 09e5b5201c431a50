/*
 * Builds a leafy tree, a palm and a floodlight out of cones, sheets, spheres and boxes in vertex
 * colours. The tree calls AddFoliage for its top and once for each bough, while the palm repeats
 * one frond round its crown. Each public function opens a scope on the mesh and relies on it to
 * put the pen back, since callers go on drawing with the same builder.
 */
#include "content/park/shapes/greenery.h"

namespace velmora {
namespace {

constexpr Color kBark = Color::hex(0x7a5638);
constexpr auto kOpen = MeshBuilder::Ends::Open;

/// A leaf folded along its rib, arching out along +z, seen from both sides.
void AddFrond(MeshBuilder& mesh, float lift) {
    // The tip's height is its own -0.4 plus lift times 4, so a lift of 0.3 ends the frond at 0.8
    // and a lift of -0.15 at -1.0.
    const struct {
        float reach, height, halfWidth;
    } joints[] = {{0, 0, 0.05f}, {1.3f, 0.8f, 0.55f}, {2.7f, 0.7f, 0.6f}, {4, -0.4f, 0}};
    std::vector<Path> rows;
    for (const auto& [reach, height, halfWidth] : joints) {
        const float y = height + (lift * reach);
        rows.push_back(
            {{halfWidth, y - (halfWidth / 2), reach}, {0, y, reach}, {-halfWidth, y - (halfWidth / 2), reach}});
    }
    mesh.sheet(rows);
    // The same rows in reverse order turn the winding round, which gives the leaf its second side.
    mesh.sheet({rows.rbegin(), rows.rend()});
}

}  // namespace

void AddFoliage(MeshBuilder& mesh, Vec3 centre, Vec3 radii, Color green, Random& random) {
    constexpr int kSides = 6;
    constexpr int kBands = 4;
    const auto scope = mesh.scope();
    mesh.translate(centre).rotate({0, random.real(0.0f, 360.0f), 0});
    mesh.pen.creaseAngle = MeshBuilder::kFlat;
    float shade = random.real(0.78f, 0.88f);
    Path below;
    for (const Vec2 latitude : ArcOutline({0, 0}, {1, 1}, -90, 90, kBands)) {
        Path ring;
        for (const Vec2 around : EllipseOutline({1, 1}, kSides)) {
            // Where latitude.x is zero the whole ring falls on one point, and a bulge per point
            // would tear it apart.
            const float bulge = latitude.x == 0 ? 1 : random.real(0.85f, 1.15f);
            ring.push_back(Vec3{around.y * latitude.x, latitude.y, around.x * latitude.x} * radii * bulge);
        }
        // Repeating the first point, bulge included, closes the seam without a gap.
        ring.push_back(ring.front());
        mesh.pen.color = green * shade;
        if (!below.empty()) mesh.sheet({below, ring});
        below = ring;
        shade += 0.07f;
    }
}

void AddLeafyTree(MeshBuilder& mesh, Random& random, MeshBuilder* crowns) {
    constexpr Vec3 kTop{0, 7.4f, 0};
    constexpr Vec3 kTopRadii{2.7f, 2.6f, 2.7f};
    constexpr Vec3 kBoughRadii{1.9f, 1.6f, 1.9f};
    const auto scope = mesh.scope();
    mesh.pen.color = kBark;
    mesh.cone({0, 0, 0}, {0, 5.5f, 0}, 0.42f, 0.22f, 6, kOpen);
    // The crown reaches down to 7.4 - 2.6 = 4.8, so it hides the trunk's open end at 5.5.
    AddFoliage(mesh, kTop, kTopRadii, kLeafGreen, random);
    // The crowns draw no random numbers, so a seed gives the same tree with or without them.
    if (crowns) crowns->sphere(kTop, kTopRadii * kCrownFill, 8, 4);
    for (const Vec2 side : EllipseOutline({1.9f, 1.9f}, 3)) {
        const Vec3 bough(side.x, random.real(5.0f, 6.0f), side.y);
        mesh.cone({0, 3, 0}, bough, 0.18f, 0.1f, 4, kOpen);
        AddFoliage(mesh, bough, kBoughRadii, kLeafGreen, random);
        if (crowns) crowns->sphere(bough, kBoughRadii * kCrownFill, 6, 3);
    }
}

void AddPalm(MeshBuilder& mesh, MeshBuilder* crowns) {
    constexpr int kFronds = 9;
    constexpr Vec3 kCrown{1.1f, 10.4f, 0};
    const auto scope = mesh.scope();
    mesh.pen.color = Color::hex(0xa07d54);
    mesh.pen.creaseAngle = 70;
    mesh.sweep(EllipseOutline({1, 1}, 6), {{0, -0.2f, 0}, {0.05f, 1, 0}, {0.2f, 4, 0}, {0.55f, 7.5f, 0}, kCrown}, kOpen,
               {Vec2{0.5f, 0.5f}, Vec2{0.33f, 0.33f}, Vec2{0.26f, 0.26f}, Vec2{0.22f, 0.22f}, Vec2{0.2f, 0.2f}},
               {1, 0, 0});
    mesh.translate(kCrown);
    // Only the mesh's pen has moved to the crown; this builder's has not, so it needs the full
    // position.
    if (crowns) crowns->sphere(kCrown, Vec3{2.6f, 0.7f, 2.6f}, 8, 3);
    mesh.pen.color = kBark;
    mesh.sphere({0, -0.15f, 0}, {0.5f, 0.4f, 0.5f}, 5, 3);
    mesh.pen.creaseAngle = MeshBuilder::kFlat;
    for (int frond = 0; frond < kFronds; ++frond) {
        const bool upper = frond % 2 == 0;
        mesh.pen.color = upper ? Color::hex(0x5dbb46) : Color::hex(0x3f9a44);
        AddFrond(mesh, upper ? 0.3f : -0.15f);
        // The turns add up, 40 degrees a frond. With an odd count the last and the first frond are
        // neighbours and both upper ones.
        mesh.rotate({0, 360.0f / kFronds, 0});
    }
}

void AddFloodlight(MeshBuilder& mesh) {
    constexpr float kBarHeight = 9.3f;
    const auto scope = mesh.scope();
    mesh.pen.color = Color::hex(0xb9c2c9);
    mesh.cone({0, 0, 0}, {0, 0.6f, 0}, 0.34f, 0.26f, 6);
    mesh.cone({0, 0, 0}, {0, kBarHeight, 0}, 0.18f, 0.1f, 6, kOpen);
    mesh.box({0, kBarHeight, 0}, {2.6f, 0.12f, 0.12f});
    mesh.translate({0, kBarHeight + 0.3f, -0.15f}).rotate({-25, 0, 0});
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        mesh.pen.color = Color::hex(0x3d4650);
        mesh.box({x, 0, 0}, {0.8f, 0.6f, 0.3f});
        mesh.pen.color = {1.6f, 1.55f, 1.3f, 1};
        // The lens spans z from -0.18 to -0.14 and so stands 0.03 proud of the housing, whose
        // front is at -0.15.
        mesh.box({x, 0, -0.16f}, {0.68f, 0.48f, 0.04f});
    }
}

}  // namespace velmora
