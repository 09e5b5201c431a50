/*
 * Keeps the records in Jibs in step with the objects in the scene and turns them into the layout
 * document. An object is tied to its record by the deploy id in its name. AddJib and SetInfo read
 * the object's transform and materials, store the record and add a step to the history, while
 * restore, amendAddition and ReserveAllJib store without adding one. layoutText takes the records
 * and not the transforms, so a change must have been stored before saving.
 */
#include "park/jib_list.h"

#include <algorithm>
#include <stdexcept>

#include "park/jib_kinds.h"
#include "platform/scene/application.h"
#include "platform/storage/files.h"
#include "rider/triggers/warp_col.h"
#include "state/db.h"

namespace velmora {
namespace {

bool IsSameState(const Jib& a, const Jib& b) {
    return nearlyEqual(a.pos, b.pos) && nearlyEqual(a.rot, b.rot) && nearlyEqual(a.sca, b.sca) && a.idMats == b.idMats;
}

/// Angles do not survive the way through a quaternion exactly, so an object that has not turned keeps its old ones.
Vec3 AnglesOf(const Transform& jibtra, const Jib* old) {
    return old && Quat::euler(old->rot) == jibtra.localRotation() ? old->rot : jibtra.eulerAngles();
}

/// A document pairs each warp gate with the next one.
void PutPartnersTogether(std::vector<GameObject*>& objects) {
    // A partner further on moves up directly behind its gate: A, x, B becomes A, B, x. At B the
    // search finds nothing, since A lies before it.
    for (auto gate = objects.begin(); gate != objects.end(); ++gate) {
        const auto partner = std::find(gate + 1, objects.end(), JibList::partnerOf(**gate));
        if (partner != objects.end()) std::rotate(gate + 1, partner, partner + 1);
    }
}

}  // namespace

std::string JibList::GetPrefab(int id) {
    return kJibTemplateFolder + std::to_string(id);
}

GameObject* JibList::partnerOf(const GameObject& jib) {
    if (KindOf(jib.name()) != kWarpGateKind) return nullptr;
    const Ref<Transform> partner = jib.getInChildren<WarpCol>()->ToWarp;
    return partner ? &partner->object() : nullptr;
}

std::vector<GameObject*> JibList::placedObjects() const {
    std::vector<GameObject*> placed = object().children();
    std::erase_if(placed, [](const GameObject* child) { return !child->activeSelf() || !child->hasTag(kJibTag); });
    return placed;
}

GameObject& JibList::objectOf(const Jib& record) const {
    return *Ref(object().findChild(JibName(record.idDeploy, record.idPrefab)));
}

int JibList::GetJibsCount() const {
    return static_cast<int>(std::ranges::count(Jibs, false, &Jib::isPooled));
}

int JibList::IsExistJibUnder(int idp) const {
    int lowest = kNoDeployId;
    for (const Jib& jib : Jibs) {
        if (jib.idPrefab == idp && jib.isPooled() && (lowest == kNoDeployId || jib.idDeploy < lowest)) {
            lowest = jib.idDeploy;
        }
    }
    return lowest;
}

int JibList::AddJib(const Transform& jibtra, int idp, int idd) {
    const Jib shown = readRecord(jibtra, idp, idd == kNoDeployId ? takeDeployId() : idd);
    store(shown);
    Jib pooled = shown;
    // The step starts at the pool height, so undoing it sends the object back to the pool.
    pooled.pos.y = kPoolHeight;
    stackAction(pooled, shown);
    return shown.idDeploy;
}

void JibList::SetInfo(const Transform& jibtra) {
    const Jib old = recordOf(jibtra.object());
    const Jib renewed = readRecord(jibtra);
    // Without this, a touch that changes nothing would add a step and discard what could be
    // redone.
    if (IsSameState(old, renewed)) return;
    stackAction(old, renewed);
    store(renewed);
}

void JibList::restore(Transform& jibtra, const Jib& snapshot) {
    jibtra.setLocalPose(snapshot.pos, Quat::euler(snapshot.rot));
    jibtra.setLocalScale(snapshot.sca);
    Jib record = readRecord(jibtra);
    // Angles read back from the quaternion may differ from the snapshot's, so its own are kept.
    // Its idMats are not applied: the record has the materials the object wears now.
    record.rot = snapshot.rot;
    store(record);
}

void JibList::amendAddition(const Transform& jibtra) {
    // Expects the newest step to exist and to begin with this object's addition. Its fromStatus
    // stays, so undo still leads to the pool.
    UnReAct& addition = actions.back().front();
    addition.toStatus = readRecord(jibtra);
    store(addition.toStatus);
}

void JibList::ReserveAllJib() {
    for (const GameObject* jib : placedObjects()) store(readRecord(jib->transform()));
}

std::string JibList::layoutText(int ground) const {
    std::vector<GameObject*> objects = placedObjects();
    PutPartnersTogether(objects);
    JibListForJson layout{.idmg = ground, .parkInfo = {}};
    for (const GameObject* jib : objects) layout.parkInfo.push_back(recordOf(*jib));
    return WriteLayout(layout);
}

bool JibList::FileJson(int ground) const {
    DB& db = DB::instance();
    std::string text = layoutText(ground);
    if (!ReplaceFile(db.GetParkJsonPath(), text)) {
        LogError("the park could not be saved");
        return false;
    }
    db.dbJib.JsonParkMy = std::move(text);
    return true;
}

const Jib* JibList::findRecord(int deployId) const {
    const auto record = std::ranges::find(Jibs, deployId, &Jib::idDeploy);
    return record == Jibs.end() ? nullptr : &*record;
}

const Jib& JibList::recordOf(const GameObject& jib) const {
    const Jib* record = findRecord(DeployIdOf(jib.name()));
    if (!record) throw std::invalid_argument("not a park object: " + jib.name());
    return *record;
}

Jib JibList::readRecord(const Transform& jibtra, int kind, int deployId) const {
    return {.idPrefab = kind,
            .idDeploy = deployId,
            .pos = jibtra.position(),
            .rot = AnglesOf(jibtra, findRecord(deployId)),
            .sca = jibtra.localScale(),
            .idMats = readMaterials(jibtra.object())};
}

Jib JibList::readRecord(const Transform& jibtra) const {
    const std::string& name = jibtra.object().name();
    return readRecord(jibtra, KindOf(name), DeployIdOf(name));
}

void JibList::store(const Jib& record) {
    std::erase_if(Jibs, [&](const Jib& old) { return old.idDeploy == record.idDeploy; });
    // Appending keeps Jibs in order of change, which takeDeployId relies on to find the object
    // longest in the pool.
    Jibs.push_back(record);
}

int JibList::takeDeployId() {
    // Ids 0 to 999 are given out in turn; after that idDepInc stays at 1000 and pooled ids are
    // used again.
    if (idDepInc < kDeployIdCount) return idDepInc++;
    const auto oldest = std::ranges::find(Jibs, true, &Jib::isPooled);
    if (oldest == Jibs.end()) throw std::length_error("every deploy id is in use");
    const int id = oldest->idDeploy;
    // The object is found through its record, so it has to go before the record is erased.
    objectOf(*oldest).destroy();
    Jibs.erase(oldest);
    forgetHistoryOf(id);
    return id;
}

}  // namespace velmora
