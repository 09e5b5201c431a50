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
/// A rider who has somehow got under the ground comes to rest here.
constexpr float kSafetyFloorHeight = -30;
constexpr float kQuarterTurns[] = {0, 90, 180, 270};

GameObject& AddSurface(Scene& scene, std::string name, MeshBuilder& mesh, MaterialPtr material) {
    GameObject& object = scene.create(std::move(name));
    object.add<MeshRenderer>(mesh.finish(), std::vector{std::move(material)}).castsShadows = false;
    return object;
}

}  // namespace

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
    mesh.pen.region = MeshBuilder::UvRegion{};
    AddPatch(mesh, {-kGroundReach, -kGroundReach}, {kGroundReach, kGroundReach});
    GameObject& ground = AddSurface(scene, "ground", mesh, std::make_shared<Material>(Material{.name = "ground"}));
    AddSlab(ground, 0);
    return ground;
}

GameObject& AddPromenade(Scene& scene, const MaterialPtr& paving) {
    MeshBuilder mesh;
    for (int side = 0; side < 4; ++side) {
        AddPatch(mesh.rotate({0, 90, 0}), {-kGroundReach, kGroundReach}, {kPromenadeReach, kPromenadeReach});
    }
    return AddSurface(scene, "groundBF", mesh, paving);
}

GameObject& AddGuards(Scene& scene) {
    GameObject& guards = scene.create("fallguard");
    AddSlab(guards, kSafetyFloorHeight);
    for (const float yaw : kQuarterTurns) {
        GameObject& wall = guards.createChild(kWallGuardName);
        wall.setTag(kGroundTag);
        wall.transform().setEulerAngles({0, yaw, 0});
        wall.add<BoxCollider>(Vec3{2 * (kPromenadeReach + kWallThickness), kWallHeight, kWallThickness},
                              Vec3{0, kWallHeight / 2 + kSafetyFloorHeight, kPromenadeReach + kWallThickness / 2});
    }
    return guards;
}

}  // namespace velmora
