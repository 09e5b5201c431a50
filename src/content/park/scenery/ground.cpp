/*
 * Makes the flat middle of the world: the visible ground and promenade, the unseen guards that
 * hold a rider in, and the painted bounds for a park. Visible surfaces and solid shapes are
 * separate: AddSlab supplies the solid floor, and the promenade has none of its own because the
 * slab already extends beneath it. The guards and the slabs are sized from the same reach and wall
 * thickness, so that they meet without gaps.
 */
#include "content/park/park_surfaces.h"
#include "content/park/scenery/scenery.h"
#include "park/jib_kinds.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace velmora {
namespace {

constexpr float kSlabThickness = 20;
constexpr float kWallHeight = 600;
constexpr float kWallThickness = 20;
constexpr float kBoundThickness = 1;
/// A rider who has somehow got under the ground comes to rest here.
constexpr float kSafetyFloorHeight = -30;
constexpr float kQuarterTurns[] = {0, 90, 180, 270};

GameObject& AddSurface(Scene& scene, std::string name, MeshBuilder& mesh, MaterialPtr material) {
    GameObject& object = scene.create(std::move(name));
    object.add<MeshRenderer>(mesh.finish(), std::vector{std::move(material)}).castsShadows = false;
    return object;
}

}  // namespace

// Tags the object itself as ground. The box is centred half its thickness below `top`, which puts
// its upper face exactly there.
void AddSlab(GameObject& object, float top) {
    constexpr float kSide = 2 * (kPromenadeReach + kWallThickness);
    object.setTag(kGroundTag);
    object.add<BoxCollider>(Vec3{kSide, kSlabThickness, kSide}, kUp * (top - kSlabThickness / 2));
}

MaterialPtr MakePavingMaterial() {
    return std::make_shared<Material>(Material{.name = "paving", .tiling = Vec2{1, 1} / kGroundTileSize});
}

GameObject& AddGround(Scene& scene) {
    MeshBuilder mesh;
    // Takes the texture coordinates from a region instead of from metres, and accordingly the
    // material sets no tiling, unlike the paving.
    mesh.pen.region = MeshBuilder::UvRegion{};
    AddPatch(mesh, {-kGroundReach, -kGroundReach}, {kGroundReach, kGroundReach});
    GameObject& ground = AddSurface(scene, "ground", mesh, std::make_shared<Material>(Material{.name = "ground"}));
    AddSlab(ground, 0);
    return ground;
}

GameObject& AddPromenade(Scene& scene, const MaterialPtr& paving) {
    MeshBuilder mesh;
    for (int side = 0; side < 4; ++side) {
        // The turns add up, as no scope resets the pen. Each strip covers one corner and stops
        // short of the next, so the four close the ring like a pinwheel without overlapping.
        AddPatch(mesh.rotate({0, 90, 0}), {-kGroundReach, kGroundReach}, {kPromenadeReach, kPromenadeReach});
    }
    return AddSurface(scene, "groundBF", mesh, paving);
}

GameObject& AddParkBounds(Scene& scene) {
    constexpr float kPaintedHeight = 3;
    constexpr int kPanels = 4;
    constexpr Color kPaints[] = {Color::hex(0x2b9fd0), Color::hex(0x3fb58a), Color::hex(0xf2685a),
                                 Color::hex(0xf8c93c)};
    const MaterialPtr paint = MakeBackdropMaterial(0);
    GameObject& bounds = scene.create("parkBounds");
    for (int side = 0; side < 4; ++side) {
        MeshBuilder mesh;
        for (int panel = 0; panel < kPanels; ++panel) {
            // Each wall starts one colour further on than the last.
            mesh.pen.color = kPaints[(side + panel) % std::size(kPaints)];
            // The middles fall at -0.375, -0.125, 0.125 and 0.375, filling a length of one metre
            // that can be scaled to the length wanted.
            const float x = ((static_cast<float>(panel) + 0.5f) / kPanels) - 0.5f;
            mesh.box({x, kPaintedHeight / 2, kBoundThickness / 2}, {1.0f / kPanels, kPaintedHeight, kBoundThickness});
        }
        GameObject& wall = bounds.createChild(kWallGuardName);
        wall.setTag(kGroundTag);
        wall.add<MeshRenderer>(mesh.finish(), std::vector{paint}).castsShadows = false;
        // The inner face lies at z = 0 and the thickness goes outward, so stretching the wall
        // leaves that face in place. Upward it spans -30 to 570, far beyond the 3 m that are
        // painted.
        wall.add<BoxCollider>(Vec3{1, kWallHeight, kBoundThickness},
                              Vec3{0, kWallHeight / 2 + kSafetyFloorHeight, kBoundThickness / 2});
    }
    // All four walls still stand in the same place, so they stay inactive until they have been
    // laid out.
    bounds.setActive(false);
    return bounds;
}

GameObject& AddGuards(Scene& scene) {
    GameObject& guards = scene.create("fallguard");
    AddSlab(guards, kSafetyFloorHeight);
    for (const float yaw : kQuarterTurns) {
        GameObject& wall = guards.createChild(kWallGuardName);
        wall.setTag(kGroundTag);
        wall.transform().setEulerAngles({0, yaw, 0});
        // The inner face is at the promenade's edge and the foot at the safety floor. Each wall is
        // as long as the slab is wide, so neighbours overlap in the corners.
        wall.add<BoxCollider>(Vec3{2 * (kPromenadeReach + kWallThickness), kWallHeight, kWallThickness},
                              Vec3{0, kWallHeight / 2 + kSafetyFloorHeight, kPromenadeReach + kWallThickness / 2});
    }
    return guards;
}

}  // namespace velmora
