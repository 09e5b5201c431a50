/*
 * Holds the part sets in one application service, a set for each rider place and one for the
 * preview, and binds worn meshes to a body's skeleton. `PersonBody` must be set before a mesh is
 * worn, since its bones are read at once.
 */
#include "rider/look/skins.h"

#include <array>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/application.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr int kPlaceCount = 15;

struct PartRegistry : Service {
    std::array<SKINS, kPlaceCount> mInstances;
    SKINS preview;
};

}  // namespace

SKINS& SKINS::GetSkinsInstance(int ind) {
    return app().service<PartRegistry>().mInstances.at(ind);
}

SKINS& SKINS::instanceUI() {
    return app().service<PartRegistry>().preview;
}

void SKINS::RemoveInstance(int ind) {
    // Runs upward so that each set is copied down before it is overwritten: taking out 1 moves 2
    // to 1, then 3 to 2.
    for (int place = ind; place < DB::kMostRiders - 1; ++place) GetSkinsInstance(place) = GetSkinsInstance(place + 1);
    GetSkinsInstance(DB::kMostRiders - 1) = {};
}

void SKINS::SetParts(SkinnedMeshRenderer& mesh) const {
    mesh.rootBone = PersonBody->rootBone;
    mesh.bones = PersonBody->bones;
}

void SKINS::wear(Ref<SkinnedMeshRenderer>& part, SkinnedMeshRenderer& mesh) const {
    part = mesh;
    SetParts(mesh);
}

SkinnedMeshRenderer& MeshOf(const GameObject& model, std::string_view child) {
    return Ref(model.findChild(child))->require<SkinnedMeshRenderer>();
}

void SetTexture(SkinnedMeshRenderer& mesh, std::size_t material, std::string_view path) {
    mesh.material(material).mainTexture = app().resources().load<Texture>(path);
}

}  // namespace velmora
