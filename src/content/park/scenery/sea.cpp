/*
 * Lays a sheet of drifting water round the origin and sets islands and sailing boats on it. The
 * renderer and the SeaCurrent component hold the same water material, so moving its texture offset
 * moves the ripples while the mesh stays still. Islands and boats go round by bearing, each drawn
 * with one reused builder and handed over as an object of its own before the next begins.
 * Everything hangs from the root, which is lowered to the sea level.
 */
#include "content/kit/noise.h"
#include "content/park/scenery/scenery.h"
#include "content/park/shapes/greenery.h"
#include "content/park/surface_patterns.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/application.h"

namespace velmora {
namespace {

constexpr float kSeaReach = 2000;
constexpr float kWaveTileSize = 20;
/// In tiles a second.
constexpr Vec2 kCurrent{0.012f, 0.02f};
constexpr Color kSand = Color::hex(0xf3e2ae);

/// Lets the ripples drift.
class SeaCurrent : public Component {
public:
    explicit SeaCurrent(MaterialPtr water) : water_(std::move(water)) {}

    void update() override {
        // With tiles of 20 m the current comes to 0.24 m/s along x and 0.4 m/s along z, whatever
        // the frame rate.
        const Vec2 offset = water_->offset + kCurrent * app().time().delta;
        // A whole tile of offset looks the same as none, so wrapping is invisible, and it keeps
        // the numbers small enough to stay precise.
        water_->offset = {std::fmod(offset.x, 1.0f), std::fmod(offset.y, 1.0f)};
    }

private:
    MaterialPtr water_;
};

Color WaterAt(Vec2 at) {
    const Color deep = lerp(Color::hex(0x148fca), Color::hex(0x20a8d3), Noise(at, {6, 10}));
    const float sparkle = smoothStep(0.45f, 0.8f, Noise(at, {10, 10}, 8));
    // Without sparkle the blend below would give `deep` anyway, so this only saves the costlier
    // noise.
    if (sparkle == 0) return deep;
    // Crests are the thin lines where the noise passes through 0.5. At 0.5275 the distance is
    // 0.0275, half of the fade, which leaves half the strength.
    const float toCrest = std::abs(FractalNoise(at, {9, 16}, 2, 4) - 0.5f);
    return lerp(deep, Color::hex(0xd6f6ff), 0.6f * sparkle * (1 - smoothStep(0, 0.055f, toCrest)));
}

void AddIsland(MeshBuilder& mesh, float radius, Random& random) {
    // A low, wider hill of sand shows as a beach round the green one.
    AddFacetedHill(mesh, {radius * 1.3f, 7, radius * 1.3f}, kSand, kSand, random);
    AddFacetedHill(mesh, {radius, radius * random.real(0.35f, 0.7f), radius}, Color::hex(0x3f9a4c),
                   Color::hex(0x9ccb62), random);
    for (int palm = 0; palm < 3; ++palm) {
        const auto scope = mesh.scope();
        // A turn of 130 to 230 degrees puts the palm on the island's -z side, which AddSea points
        // toward the origin. The last turn only spins the palm on its foot.
        mesh.rotate({0, random.real(130, 230), 0}).translate({0, 0, radius}).rotate({0, random.real(0, 360), 0});
        AddPalm(mesh.scale(kOne * random.real(1.8f, 2.6f)));
    }
}

void AddSailingBoat(MeshBuilder& mesh, Color sail) {
    mesh.pen.color = kWhite;
    mesh.pen.creaseAngle = MeshBuilder::kFlat;
    mesh.loft({{{0, 0, 5}, {1.2f, 0, 0}, {1, 0, -5}, {-1, 0, -5}, {-1.2f, 0, 0}},
               {{0, 1.4f, 7}, {2, 1.4f, 0}, {1.6f, 1.4f, -5.5f}, {-1.6f, 1.4f, -5.5f}, {-2, 1.4f, 0}}});
    // Draws each sail once for either side, so that it can be seen from both.
    for (const Vec3 side : {kRight, -kRight}) {
        mesh.pen.color = kWhite;
        mesh.face({{0, 2.2f, 1}, {0, 16, 1}, {1.5f, 2.2f, -5.5f}}, side);
        mesh.pen.color = sail;
        mesh.face({{0, 2, 6.8f}, {0, 14, 1.3f}, {1, 2, 1.5f}}, side);
    }
}

}  // namespace

GameObject& AddSea(Scene& scene) {
    GameObject& sea = scene.create("sea");
    sea.transform().setPosition(kUp * kSeaLevel);
    const auto water = std::make_shared<Material>(Material{.name = "water",
                                                           .mainTexture = PatternTexture(256, WaterAt),
                                                           .tiling = Vec2{1, 1} / kWaveTileSize,
                                                           .haze = 0.6f});
    MeshBuilder mesh;
    AddPatch(mesh, {-kSeaReach, -kSeaReach}, {kSeaReach, kSeaReach});
    AddBackdrop(sea, "water", mesh, {water});
    sea.add<SeaCurrent>(water);

    const MaterialPtr paint = MakeBackdropMaterial(0.5f);
    Random random(11);
    // Ending at 340 keeps the last island more than 20 degrees from the first, at bearing 0.
    for (float bearing = 0; bearing < 340; bearing += random.real(35, 60)) {
        const float away = random.real(480, 850);
        // The radius grows with the distance, so far islands do not shrink to specks.
        AddIsland(mesh.rotate({0, bearing, 0}).translate({0, 0, away}), away * random.real(0.1f, 0.19f), random);
        AddBackdrop(sea, "island", mesh, {paint});
        // Sails between this island and the next, which is at least 15 degrees further on, and is
        // turned roughly broadside to the origin.
        mesh.rotate({0, bearing + 20, 0}).translate({0, 0, random.real(300, 380)}).rotate({0, random.real(50, 130), 0});
        AddSailingBoat(mesh, random.chance(0.5f) ? Color::hex(0xff5d4f) : Color::hex(0xffc83d));
        AddBackdrop(sea, "boat", mesh, {paint});
    }
    return sea;
}

}  // namespace velmora
