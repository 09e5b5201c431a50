/*
 * Repaints objects and the ground. A choice travels as four slot ids, from the selection or every
 * placed object down to each part's renderer, where shared material pointers are replaced. The
 * ground keeps its material and gets another texture, and `groundId_` remembers which for saving.
 */
#include "park/park_editor.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/application.h"

namespace velmora {
namespace {

Material& GroundMaterial(const GameObject& ground) {
    return *ground.require<MeshRenderer>().sharedMaterials.front();
}

}  // namespace

void ParkEditor::ToChangeTex(int tab, int id) {
    if (tab == 0) {
        changeGround(id);
        return;
    }
    MaterialIds ids = kNoMaterials;
    // Tab 3 with id 20 gives {-1, -1, 20, -1}, so only the rail slot changes. `at` throws for a
    // tab above 4.
    ids.at(tab - 1) = id;
    if (SelectTransform) {
        toChangeTexEach(SelectIdp, *SelectTransform, ids);
        return;
    }
    for (GameObject* jib : jibList->placedObjects()) toChangeTexEach(KindOf(jib->name()), jib->transform(), ids);
}

void ParkEditor::toChangeTexEach(int idp, Transform& tra, const MaterialIds& ids) {
    for (const GameObject* part : JibList::partsOf(tra.object())) {
        setMatToTra(IsSection(idp) ? KindOf(part->name()) : idp, part->transform(), ids);
    }
}

void ParkEditor::setMatToTra(int idp, Transform& tra, const MaterialIds& matIds) {
    if (!IsRepaintable(idp)) return;
    const MaterialIds current = jibList->GetMatIdsByTra(tra);
    std::vector<MaterialPtr>& materials = tra.object().require<MeshRenderer>().sharedMaterials;
    const auto apply = [&](MaterialSlot slot, MaterialPtr& place) {
        // Both sides must have the slot: a rail id sent to every object passes over those without
        // rails.
        if (current[slot] != kNoMaterial && matIds[slot] != kNoMaterial) place = jibList->GetMaterial(matIds[slot]);
    };
    apply(kBankSlot, materials[0]);
    // A lone material serves as bank, rail or container, whichever `current` reports. With two,
    // edge and rail share the second.
    if (materials.size() == 1) {
        apply(kRailSlot, materials[0]);
        apply(kContainerSlot, materials[0]);
    } else {
        apply(kEdgeSlot, materials[1]);
        apply(kRailSlot, materials[1]);
    }
}

void ParkEditor::changeGround(int id) {
    const TexturePtr texture = app().resources().load<Texture>(GroundTexturePath(id));
    GroundMaterial(*goGround).mainTexture = texture;
    GroundMaterial(*goGroundBF).mainTexture = texture;
    groundId_ = id;
}

void ParkEditor::changeGroundTilling(float s) {
    GroundMaterial(*goGround).tiling = {s, s};
}

}  // namespace velmora
