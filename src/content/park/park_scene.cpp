/*
 * Puts together the fixed surroundings of a park and wires them to the editor: the components
 * first, then the scenery, whose objects the editor keeps so that it can switch between grounds.
 */
#include "content/park/park_scene.h"

#include "content/park/jib_models.h"
#include "content/park/scenery/scenery.h"
#include "park/park_editor.h"
#include "park/park_generator.h"
#include "platform/render/light.h"

namespace velmora {
namespace {

/// Off the axes and their diagonals, so that the sides of an unturned object all differ in brightness.
constexpr Vec3 kSunAngles{48, 58, 0};

// The order counts: the editor gets all its objects, with city and sea hidden, before
// `changeGround` picks the default ground and the tiling is set.
void AddScenery(Scene& scene, ParkEditor& editor) {
    const MaterialPtr paving = MakePavingMaterial();
    editor.goGround = AddGround(scene);
    editor.goGroundBF = AddPromenade(scene, paving);
    editor.goFallguard = AddGuards(scene);
    editor.goFloor = AddLand(scene);
    editor.goCity = AddCity(scene, paving);
    editor.goSea = AddSea(scene);
    editor.goCity->setActive(false);
    editor.goSea->setActive(false);
    editor.changeGround(kDefaultGround);
    editor.changeGroundTilling(ParkEditor::kRidingGroundTiling);
}

}  // namespace

ParkEditor& AddParkScene(Scene& scene) {
    scene.create("Sun").add<Light>().transform().setEulerAngles(kSunAngles);
    GameObject& park = scene.create("ParkEditor");
    auto& editor = park.add<ParkEditor>();
    editor.jibList = park.add<JibList>();
    // The same catalogue from which `JibModels` picks, so an index means the same material in
    // both.
    editor.jibList->JibMats = app().service<JibModels>().catalogue();
    editor.generator = park.add<ParkGenerator>();
    editor.generator->editor = editor;
    AddScenery(scene, editor);
    return editor;
}

}  // namespace velmora
