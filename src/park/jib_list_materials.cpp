/*
 * Translates between the materials on an object's renderers and the ids in its record, an id being
 * a place in JibMats. Reading goes part by part through GetMatIdsByTra into readMaterials;
 * GetMaterial goes the other way and loads the texture when it is needed.
 */
#include <algorithm>

#include "park/jib_kinds.h"
#include "park/jib_list.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

namespace velmora {
namespace {

/// The first material of an object is its bank and the second its edge, unless they are of a rail or a container.
MaterialSlot SlotOf(int id, std::size_t place) {
    if (id >= kFirstContainerMaterial) return kContainerSlot;
    if (id >= kFirstRailMaterial) return kRailSlot;
    return place == 0 ? kBankSlot : kEdgeSlot;
}

}  // namespace

std::vector<GameObject*> JibList::partsOf(GameObject& jib) {
    std::vector<GameObject*> parts = jib.children();
    std::erase_if(parts, [](const GameObject* child) { return !child->hasTag(kJibChildTag); });
    return parts.empty() ? std::vector{&jib} : parts;
}

int JibList::GetMatId(const Material& mat) const {
    // Records carry this place as the id, so reordering JibMats would change their meaning.
    const auto match = std::ranges::find(JibMats, mat.name, &Material::name);
    return match == JibMats.end() ? kNoMaterial : static_cast<int>(match - JibMats.begin());
}

MaterialIds JibList::GetMatIdsByTra(const Transform& tra) const {
    MaterialIds ids = kNoMaterials;
    const auto* renderer = tra.object().get<MeshRenderer>();
    // The boost rail material is kept out of the slots, so such a part reports no ids, like one
    // without a renderer.
    if (!renderer || renderer->sharedMaterials.front()->name == kBoostRailMaterial) return ids;
    for (std::size_t place = 0; place < std::min<std::size_t>(2, renderer->sharedMaterials.size()); ++place) {
        const int id = GetMatId(*renderer->sharedMaterials[place]);
        ids[SlotOf(id, place)] = id;
    }
    return ids;
}

MaterialIds JibList::readMaterials(GameObject& jib) const {
    // Starts from 0, not kNoMaterials, and takes ids above 0 alone. If two parts fill a slot with
    // 3 and then 5, the record has 5.
    MaterialIds stored{};
    for (const GameObject* part : partsOf(jib)) {
        const MaterialIds ids = GetMatIdsByTra(part->transform());
        for (std::size_t slot = 0; slot < ids.size(); ++slot) {
            if (ids[slot] > 0) stored[slot] = ids[slot];
        }
    }
    return stored;
}

MaterialPtr JibList::GetMaterial(int id) {
    // kNoMaterial is answered before at(), which throws for an id outside JibMats.
    if (id == kNoMaterial) return nullptr;
    LoadJibTexture(*JibMats.at(id));
    return JibMats[id];
}

void JibList::loadTextures(GameObject& jib) {
    for (const GameObject* part : partsOf(jib)) {
        for (const int id : GetMatIdsByTra(part->transform())) GetMaterial(id);
    }
}

void JibList::ClearAllMatTex() {
    // GetMaterial loads a texture again when it is next asked for.
    for (const MaterialPtr& material : JibMats) material->mainTexture = nullptr;
}

}  // namespace velmora
