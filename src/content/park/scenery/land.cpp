/*
 * Surrounds the ground with meadow, a painted wall, woods, two ranges of hills and, on two sides,
 * a skyline. Each helper draws the +z side alone, and AddLand turns the pen by a quarter for each
 * of the four sides. A side becomes two objects, because the woods and the hills take different
 * shares of the haze. The sides share one seeded generator, so the order of the calls decides what
 * the land looks like.
 */
#include "content/park/scenery/scenery.h"
#include "platform/scene/scene.h"

namespace velmora {
namespace {

constexpr float kLandReach = 2000;
constexpr float kWoodsHaze = 0.45f;
constexpr float kHillsHaze = 0.62f;
constexpr Color kMeadow = Color::hex(0x6db54c);
constexpr Color kCrowns[] = {Color::hex(0x3f9440), Color::hex(0x58ab3e), Color::hex(0x2f8248), Color::hex(0x7dbb45)};
constexpr Color kWallPaints[] = {Color::hex(0x2b9fd0), Color::hex(0x3fb58a), Color::hex(0xf2685a),
                                 Color::hex(0xf8c93c)};
constexpr Color kTowers[] = {Color::hex(0xf1ece2), Color::hex(0xc4d8ea), Color::hex(0xe9c9a8), Color::hex(0xa9bdd4)};

// Each function draws what lies beyond the +z side of the ground.

/// The wall shows where the guards stop a rider; it is painted so that it never melts into the ground.
void AddBoundary(MeshBuilder& mesh) {
    constexpr float kWallHeight = 3;
    mesh.pen.color = kMeadow;
    // Runs past one corner only; the four turned copies cover everything round the square without
    // overlapping.
    AddPatch(mesh, {-kPromenadeReach, kPromenadeReach}, {kLandReach, kLandReach});
    constexpr int kPanels = 34;
    // 816 m over 34 panels gives 24 m each, with the first middle at -396.
    constexpr float kPanelWidth = 2 * kPromenadeReach / kPanels;
    for (int i = 0; i < kPanels; ++i) {
        const float x = -kPromenadeReach + kPanelWidth * (static_cast<float>(i) + 0.5f);
        mesh.pen.color = kWallPaints[i % std::size(kWallPaints)];
        // The near face stands at kPromenadeReach, in the same plane as the inner face of the
        // guards.
        mesh.box({x, kWallHeight / 2, kPromenadeReach + 0.5f}, {kPanelWidth, kWallHeight, 1});
    }
}

void AddFarTree(MeshBuilder& mesh, Vec3 foot, Random& random) {
    // Profiles as (radius, height) for a tree one unit high, which the pen then scales. The
    // pointed one jumps from 0.12 back out to 0.18 at the same height, which gives it a second
    // tier.
    const Outline round = {{0.04f, 0}, {0.3f, 0.24f}, {0.4f, 0.52f}, {0.27f, 0.85f}, {0, 1}};
    const Outline pointed = {{0.3f, 0.05f}, {0.12f, 0.6f}, {0.18f, 0.6f}, {0, 1.25f}};
    const auto scope = mesh.scope();
    const float height = random.real(20, 36);
    const Color green = random.pick(kCrowns);
    mesh.translate(foot).rotate({0, random.real(0, 360), 0}).scale(kOne * height);
    mesh.pen.creaseAngle = MeshBuilder::kFlat;
    // Divides by the full height because the points arrive after the pen's scaling. It also takes
    // the foot to be at height 0.
    mesh.pen.paint = [=](Vec3 point) { return green * lerp(0.7f, 1.15f, point.y / height); };
    mesh.lathe(random.chance(0.3f) ? pointed : round, 5);
}

void AddWoods(MeshBuilder& mesh, Random& random) {
    // The widest crown has a radius of 0.4 * 36 = 14.4 m, so a tree 16 m beyond the line stays
    // clear of the wall, which is a metre thick.
    for (float x = -kPromenadeReach - 20; x < kPromenadeReach + 20; x += random.real(11, 26)) {
        AddFarTree(mesh, {x, 0, kPromenadeReach + random.real(16, 55)}, random);
    }
}

void AddHills(MeshBuilder& mesh, Random& random) {
    const struct {
        float distance, spacing, height;
        Color foot, peak;
    } ranges[] = {{760, 290, 85, Color::hex(0x4f9c48), Color::hex(0x93c95a)},
                  {1350, 520, 250, Color::hex(0x4a8578), Color::hex(0x8fa6c4)}};
    for (const auto& range : ranges) {
        // Hills overlap into an unbroken ridge: in the nearer range they stand at most 348 m
        // apart, while each is about 275 m in radius.
        for (float x = -range.distance; x < range.distance; x += range.spacing * random.real(0.8f, 1.2f)) {
            // Undoes the move to this hill, so that the next one is again measured from the middle
            // of the side.
            const auto scope = mesh.scope();
            mesh.translate({x, 0, range.distance * random.real(0.97f, 1.12f)});
            const Vec3 radii{range.spacing * 0.95f, range.height * random.real(0.65f, 1.3f), range.distance * 0.24f};
            AddFacetedHill(mesh, radii, range.foot, range.peak, random);
        }
    }
}

/// Tallest at `centre`.
void AddSkyline(MeshBuilder& mesh, float centre, Random& random) {
    constexpr float kSpread = 190;
    for (float x = -kSpread; x < kSpread; x += random.real(20, 34)) {
        const auto bays = [&random](int least, int most) {
            return kStorey * static_cast<float>(random.integer(least, most));
        };
        // From 44 storeys at the centre down to 20 at the ends. The height drawn lies between half
        // that number and all of it, so 88 to 176 m at the centre.
        const int storeys = 20 + static_cast<int>(24 * (1 - std::abs(x) / kSpread));
        const Vec3 size{bays(6, 10), bays(storeys / 2, storeys), bays(6, 9)};
        const Vec3 base{centre + x, 0, random.real(500, 590)};
        mesh.pen.color = random.pick(kTowers);
        // Sub-mesh 1 needs a second material, so a mesh with a skyline must be shown with both of
        // the `far` materials.
        mesh.pen.subMesh = 1;
        AddFacades(mesh, base, size);
        mesh.pen.subMesh = 0;
        mesh.box(base + kUp * (size.y + 1), withY(size, 2));
        // Sinks a metre into the roof slab below it, so no gap can show between them.
        mesh.box(base + kUp * (size.y + 4), withY(size * 0.5f, 6));
    }
}

}  // namespace

GameObject& AddLand(Scene& scene) {
    GameObject& land = scene.create("floor");
    const MaterialPtr near = MakeBackdropMaterial(kWoodsHaze);
    const std::vector far = {MakeBackdropMaterial(kHillsHaze), MakeFacadeMaterial(kHillsHaze)};
    Random random(7);
    // One object for each side, so that those behind the camera are not drawn.
    for (int side = 0; side < 4; ++side) {
        const Vec3 turn{0, 90 * static_cast<float>(side), 0};
        MeshBuilder mesh;
        AddBoundary(mesh.rotate(turn));
        AddWoods(mesh, random);
        AddBackdrop(land, "woods", mesh, {near});

        // Turns the pen afresh, since handing over the woods has ended the first rotation.
        AddHills(mesh.rotate(turn), random);
        const bool hasSkyline = side == 0 || side == 3;
        if (hasSkyline) AddSkyline(mesh, side == 0 ? 120 : -60, random);
        // A side without a skyline has only painted faces and gets only the first material.
        AddBackdrop(land, "hills", mesh, hasSkyline ? far : std::vector{far.front()});
    }
    return land;
}

}  // namespace velmora
