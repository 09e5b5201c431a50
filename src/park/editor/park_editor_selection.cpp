/*
 * Keeps the one selected object in SelectTransform and its kind in SelectIdp, and carries out the
 * commands that copy it, remove it or step through the history. Selecting runs through marking,
 * which changes the object's layer, switches the buttons and shows the move gizmo; SelectEnd
 * reverses this. SelectIdp keeps its value after SelectEnd, and Duplicate depends on that.
 */
#include "park/editor/gizmo_rules.h"
#include "park/editor/ui_edit_park.h"
#include "park/park_editor.h"
#include "platform/render/line_renderer.h"
#include "rider/camera/camera_controller.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr Vec3 kCopyOffset{1, 0, 1};

void RestoreLayers(GameObject& jib) {
    for (GameObject* part : JibList::partsOf(jib)) {
        // Each part is judged by the kind in its own name, not by that of the whole object.
        part->setLayer(IsGlowKind(KindOf(part->name())) ? Layer::Glow : Layer::Default);
    }
}

}  // namespace

void ParkEditor::InitDesign() {
    activateTouch(true);
    OnDesign = true;
    changeGroundTilling(kDesignGroundTiling);
}

void ParkEditor::End() {
    SelectEnd();
    activateTouch(false);
    OnDesign = false;
    changeGroundTilling(kRidingGroundTiling);
    app().resources().releaseUnused();
}

void ParkEditor::select(GameObject& jib) {
    SelectTransform = jib.transform();
    // Set before marking, since the scale button and the choice of gizmo depend on the kind.
    SelectIdp = KindOf(jib.name());
    marking();
}

void ParkEditor::marking() {
    for (GameObject* part : JibList::partsOf(SelectTransform->object())) part->setLayer(Layer::TransparentFX);
    uiEditPark->Select();
    modeCursor = ModeCursor::DIRECT;
    setCursor(ModeCursor::DIRECT);
    showWarpLine();
}

void ParkEditor::showWarpLine() {
    const GameObject* partner = SelectTransform ? JibList::partnerOf(SelectTransform->object()) : nullptr;
    warpLine->object().setActive(partner != nullptr);
    if (partner) warpLine->points = {partner->transform().position(), SelectTransform->position()};
}

void ParkEditor::SelectEnd() {
    // Must come first: it may finish a drag, which still needs SelectTransform.
    abandonPress();
    if (SelectTransform) RestoreLayers(SelectTransform->object());
    // Cleared before the call to SelectEndUI, which can call back here; the inner call then finds
    // no layers to restore.
    SelectTransform = nullptr;
    showWarpLine();
    uiEditPark->SelectEndUI();
    modeCursor = ModeCursor::NONE;
    setCursor(ModeCursor::NONE);
}

bool ParkEditor::Duplicate() {
    // Taken before SelectEnd clears the pointer, as the copy needs this pose and scale later.
    const Transform& source = *SelectTransform;
    SelectEnd();
    // The selection has already ended when a copy is refused.
    if (!IsCopyable(SelectIdp)) return false;

    AppearJib(SelectIdp, false);
    SelectTransform->setPose(source.position() + kCopyOffset, source.rotation());
    SelectTransform->setLocalScale(source.localScale());
    // The pose and scale were set after the object was added, so the list is told of them here.
    jibList->amendAddition(*SelectTransform);
    marking();
    return true;
}

void ParkEditor::ToRemove() {
    abandonPress();
    removeJib(*SelectTransform);
    DB::instance().dbJib.IncrementUnlockJib(SelectIdp);
    uiEditPark->UpdateAddBoardInfo(SelectIdp);
    SelectEnd();
}

void ParkEditor::ToUnRedo(bool isUndo) {
    abandonPress();
    GameObject* jib = stepHistory(isUndo);
    // With no step to take, the current selection stays.
    if (!jib) return;
    SelectEnd();
    select(*jib);
    uiEditPark->UpdateAddBoardInfo(SelectIdp);
    // A step can leave its object inactive. It is selected only long enough to update the board
    // for its kind.
    if (!jib->activeSelf()) SelectEnd();
}

}  // namespace velmora
