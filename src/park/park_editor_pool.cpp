/*
 * Shows, pools and restores park objects. A pooled object is inactive and lies at the pool's
 * height, and `showObject` looks for one of the right kind before it instantiates a prefab.
 * `AppearJib` and `stepHistory` adjust the stock, while `removeJib` and `pool` leave that to their
 * callers. Changes to both gates of a pair are joined in the history, so that one step covers
 * them.
 */
#include "park/park_editor.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "rider/camera/camera_controller.h"
#include "rider/triggers/grind_col.h"
#include "rider/triggers/warp_col.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr float kAddedObjectZoom = 40;

void LinkGates(GameObject& first, GameObject& second) {
    // A gate with `ToWarp` set is left out of `GetAllWarps`, so linking a pair also removes both
    // from that list.
    first.getInChildren<WarpCol>()->ToWarp = second.transform();
    second.getInChildren<WarpCol>()->ToWarp = first.transform();
}

void ShowRunPlates(GameObject& jib, bool shown) {
    for (const GameObject* part : JibList::partsOf(jib)) {
        if (GameObject* plate = part->findChild(kRunPlateName)) plate->setActive(shown);
    }
}

/// The same record as it is in the pool.
Jib Pooled(Jib record) {
    // Resets the same values as `pool` does on a live object; x, z and the ids stay.
    record.pos.y = kPoolHeight;
    record.rot = {};
    record.sca = kOne;
    return record;
}

}  // namespace

void ParkEditor::AppearJib(int idp, bool zoom) {
    // Stays empty outside design mode. There the caller sets the pose afterwards through
    // `SelectTransform`, as `Generate` does.
    std::optional<Vec3> position;
    if (OnDesign) {
        cameraController->PreparePosAddJib();
        position = cameraController->GetFrontPosition(idp == kWarpGateKind);
    }
    SelectTransform = showObject(idp, position).transform();
    SelectIdp = idp;

    DB& db = DB::instance();
    if (db.gameMode == DB::GameMode::MYPARK) db.dbJib.DecrementUnlockJib(idp);
    // The twin comes from `showObject`, not from `AppearJib`, so a pair costs one unit of stock.
    if (idp == kWarpGateKind) setWarpTwin();
    if (OnDesign && zoom) presentSelection();
}

GameObject& ParkEditor::showObject(int kind, std::optional<Vec3> position) {
    const int pooledId = jibList->IsExistJibUnder(kind);
    GameObject& jib = pooledId == JibList::kNoDeployId
                          ? object().scene().instantiate(JibList::GetPrefab(kind), &object())
                          : jibList->objectOf({.idPrefab = kind, .idDeploy = pooledId});
    jib.transform().setPosition(position.value_or(horizontal(jib.transform().position())));
    // The name must be set before `wake`, because `activateTouchSingle` reads the kind from it.
    jib.setName(JibName(jibList->AddJib(jib.transform(), kind, pooledId), kind));
    wake(jib);
    return jib;
}

void ParkEditor::wake(GameObject& jib) {
    // `ActivateRunPlate` and `activateTouch` visit placed objects only, so one from the pool may
    // have missed a switch and is brought up to date here.
    ShowRunPlates(jib, runPlatesShown_);
    activateTouchSingle(jib, OnDesign);
    jibList->loadTextures(jib);
    jib.setActive(true);
}

void ParkEditor::setWarpTwin() {
    GameObject& twin = showObject(kWarpGateKind, SelectTransform->position());
    jibList->joinLastActions();
    LinkGates(SelectTransform->object(), twin);
    // `selectObjectFor` hands this gate to the next warp entry of a layout instead of making
    // another pair.
    pendingWarp = twin.transform();
}

void ParkEditor::presentSelection() {
    cameraController->SetAutoZoom(kAddedObjectZoom);
    marking();
    CursorScaling(cameraController->GetCamDist(), false);
}

void ParkEditor::removeJib(Transform& t) {
    GameObject* partner = JibList::partnerOf(t.object());
    pool(t);
    // With no partner in the scene only one gate is pooled, and there is no second action to join.
    if (!partner || !partner->activeSelf()) return;
    pool(partner->transform());
    jibList->joinLastActions();
}

void ParkEditor::pool(Transform& jib) {
    jib.object().setActive(false);
    jib.setLocalPose(withY(jib.position(), kPoolHeight), {});
    jib.setLocalScale(kOne);
    // Comes last, so that the record is taken from the pooled pose.
    jibList->SetInfo(jib);
}

GameObject* ParkEditor::stepHistory(bool isUndo) {
    const std::vector<Jib> snapshots = isUndo ? jibList->Undo() : jibList->Redo();
    if (snapshots.empty()) return nullptr;
    GameObject& first = jibList->objectOf(snapshots.front());
    // Must be read before the loop, which changes the active state that the stock depends on.
    const bool wasPlaced = first.activeSelf();

    for (const Jib& snapshot : snapshots) {
        GameObject& jib = jibList->objectOf(snapshot);
        jib.setActive(false);
        jibList->restore(jib.transform(), snapshot.isPooled() ? Pooled(snapshot) : snapshot);
        if (!snapshot.isPooled()) wake(jib);
    }
    // In this file only warp gates are joined into steps of two, so two snapshots mean a pair that
    // needs its links again.
    if (snapshots.size() == 2) LinkGates(first, jibList->objectOf(snapshots.back()));

    DBJib& stock = DB::instance().dbJib;
    // The first object stands for the whole step, as a pair is one unit. Undoing a placement gives
    // one back, redoing it takes one, and a mere move changes nothing.
    if (wasPlaced && !first.activeSelf()) stock.IncrementUnlockJib(snapshots.front().idPrefab);
    if (!wasPlaced && first.activeSelf()) stock.DecrementUnlockJib(snapshots.front().idPrefab);
    return &first;
}

void ParkEditor::activateTouchSingle(GameObject& go, bool ist) {
    const int kind = KindOf(go.name());
    if (IsSection(kind) || kind == kWarpGateKind) go.require<Collider>().setEnabled(ist);
    if (GameObject* touch = go.findChild(kTouchColliderName)) touch->setActive(ist);
}

void ParkEditor::activateTouch(bool ist) {
    for (GameObject* jib : jibList->placedObjects()) activateTouchSingle(*jib, ist);
}

void ParkEditor::ActivateRunPlate(bool isa) {
    runPlatesShown_ = isa;
    for (GameObject* jib : jibList->placedObjects()) ShowRunPlates(*jib, isa);
}

void ParkEditor::setColScale(int jaid) {
    // `SelectTransform` must be set by now for a kind with fitted edges; `build` sees to it
    // through `selectObjectFor`.
    if (!HasFittedEdges(jaid)) return;
    for (GrindCol* edge : SelectTransform->object().getAllInChildren<GrindCol>()) {
        // An object from the pool may still be fitted to the size that it last had.
        edge->transform().setLocalScale(edge->OriginalScale);
        edge->SetEdgeScale();
    }
}

}  // namespace velmora
