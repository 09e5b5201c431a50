#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "park/park_editor.h"
#include "park/park_generator.h"
#include "platform/scene/application.h"
#include "platform/storage/files.h"
#include "rider/triggers/warp_col.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr int kFirstCityMission = 5;
/// From the outermost object's pivot to the wall, room for the object itself and to turn round in front of it.
constexpr float kBoundMargin = 14;
constexpr int kFirstSeaMission = 10;

bool InOwnPark() {
    return DB::instance().gameMode == DB::GameMode::MYPARK;
}

/// Another player's park comes from a stranger, and is held to what the editor lets anybody build. Missions and
/// battles bring their parks whole.
bool IsLimited() {
    const DB::GameMode mode = DB::instance().gameMode;
    return mode == DB::GameMode::MYPARK || mode == DB::GameMode::OTHERPARK;
}

const std::string& CurrentLayoutText() {
    const DB& db = DB::instance();
    return db.dbJib.GetJsonPark(db.ParkID);
}

}  // namespace

void ParkEditor::Init() {
    jibList = object().require<JibList>();
    if (InOwnPark()) {
        initOwnPark();
    } else if (InBattle()) {
        deployPark(CurrentLayoutText());
        fenceIn();
    }
    jibList->ResetAction();
    activateTouch(false);
    changeGroundTilling(kRidingGroundTiling);
}

// The own park ends where the ground does; a battle park is smaller, and its riders stay among its objects.
void ParkEditor::fenceIn() {
    const std::vector<GameObject*> jibs = jibList->placedObjects();
    if (!goParkBounds || jibs.empty()) return;
    Vec2 low = Vec2{std::numeric_limits<float>::max()};
    Vec2 high = Vec2{std::numeric_limits<float>::lowest()};
    for (const GameObject* jib : jibs) {
        const Vec3 position = jib->transform().position();
        low = {std::min(low.x, position.x - kBoundMargin), std::min(low.y, position.z - kBoundMargin)};
        high = {std::max(high.x, position.x + kBoundMargin), std::max(high.y, position.z + kBoundMargin)};
    }
    const Vec2 centre = (low + high) / 2;
    const Vec2 size = high - low;
    // Each wall faces the park along its own -z, and is long enough to close the corners.
    const struct {
        Vec3 position;
        float yaw, length;
    } walls[] = {
        {{centre.x, 0, high.y}, 0, size.x + 2},
        {{high.x, 0, centre.y}, 90, size.y + 2},
        {{centre.x, 0, low.y}, 180, size.x + 2},
        {{low.x, 0, centre.y}, 270, size.y + 2},
    };
    const std::vector<GameObject*>& sides = goParkBounds->children();
    for (std::size_t i = 0; i < std::min(sides.size(), std::size(walls)); ++i) {
        Transform& wall = sides[i]->transform();
        wall.setPose(walls[i].position, Quat::euler(0, walls[i].yaw, 0));
        wall.setLocalScale({walls[i].length, 1, 1});
    }
    goParkBounds->setActive(true);
}

void ParkEditor::initOwnPark() {
    DB& db = DB::instance();
    const std::filesystem::path path = db.GetParkJsonPath();
    db.dbJib.JsonParkMy = ReadFile(path).value_or("");
    if (deployPark(db.dbJib.JsonParkMy)) return;

    std::error_code ignored;
    const bool pathIsFree = !std::filesystem::exists(path, ignored) || SetFileAside(path);
    generator->Generate();
    jibList->ReserveAllJib();
    // Kept in memory even if it cannot be saved, so that there is a park to come back to.
    db.dbJib.JsonParkMy = jibList->layoutText(groundId_);
    if (pathIsFree) ReservePark();
}

bool ParkEditor::ChangePark() {
    const std::optional<JibListForJson> layout = ParseLayout(CurrentLayoutText());
    if (!layout) return false;
    HidePark();
    jibList->ClearAllMatTex();
    build(*layout);
    activateTouch(false);
    setScenery();
    app().resources().releaseUnused();
    return true;
}

void ParkEditor::HidePark() {
    activateTouch(false);
    for (const GameObject* jib : jibList->placedObjects()) pool(jib->transform());
    DB::instance().dbJib.ResetDeployNum();
}

void ParkEditor::AppearPark() {
    deployPark(CurrentLayoutText());
    activateTouch(false);
}

bool ParkEditor::deployPark(std::string_view json) {
    const std::optional<JibListForJson> layout = ParseLayout(json);
    if (layout) build(*layout);
    return layout.has_value();
}

void ParkEditor::build(const JibListForJson& layout) {
    pendingWarp = nullptr;
    Vec3 sum;
    std::size_t placed = 0;
    for (const Jib& entry : layout.parkInfo) {
        if (!selectObjectFor(entry.idPrefab)) continue;
        arrangeSelection(entry);
        sum += entry.pos;
        ++placed;
    }
    TempCenter = placed == 0 ? Vec3{} : sum / static_cast<float>(placed);
    changeGround(layout.idmg);
    SelectTransform = nullptr;
    jibList->ResetAction();
    if (InOwnPark() && placed < layout.parkInfo.size()) ReservePark();
}

bool ParkEditor::selectObjectFor(int kind) {
    if (kind == kWarpGateKind && pendingWarp) {
        SelectTransform = std::exchange(pendingWarp, nullptr);
        return true;
    }
    const int remaining = DB::instance().dbJib.GetStockInfo(kind)->Remain;
    if ((IsLimited() && !hasRoomFor(kind)) || (InOwnPark() && remaining < 1)) {
        if (InOwnPark()) LogInfo(fmt::format("----------rejson: {} remain:{}", kind, remaining));
        return false;
    }
    AppearJib(kind, false);
    return true;
}

// The editor lets a warp pair be the 200th and 201st object, and a save may write that pair anywhere in the document.
bool ParkEditor::hasRoomFor(int kind) const {
    const auto isPlacedGate = [](const Jib& jib) { return jib.idPrefab == kWarpGateKind && !jib.isPooled(); };
    const bool usesSpare = kind != kWarpGateKind && std::ranges::any_of(jibList->Jibs, isPlacedGate);
    return jibList->GetJibsCount() < NumJibMax + (usesSpare ? 1 : 0);
}

void ParkEditor::arrangeSelection(const Jib& entry) {
    // Ids are applied as they stand, 0 too where the object has that slot, as the writer saw them. One that the
    // catalogue does not hold leaves the slot as it is.
    toChangeTexEach(entry.idPrefab, *SelectTransform, WithinCatalogue(entry.idMats, jibList->JibMats.size()));
    jibList->restore(*SelectTransform, entry);
    setColScale(entry.idPrefab);
    // A gate whose partner has no entry keeps it at its own place.
    if (entry.idPrefab == kWarpGateKind && pendingWarp) jibList->restore(*pendingWarp, entry);
}

void ParkEditor::setScenery() {
    const DB& db = DB::instance();
    const int mission = db.gameMode == DB::GameMode::MISSIONPARK ? db.CurrentMissionId : -1;
    const bool sea = mission >= kFirstSeaMission;
    const bool city = mission >= kFirstCityMission && !sea;
    goGround->setActive(!city && !sea);
    goCity->setActive(city);
    goSea->setActive(sea);
    for (const auto& land : {goGroundBF, goFallguard, goFloor}) land->setActive(!sea);
}

bool ParkEditor::ReservePark() {
    LogInfo("ReservePark");
    jibList->ReserveAllJib();
    return jibList->FileJson(groundId_);
}

std::vector<Vec3> ParkEditor::GetAllWarps() const {
    std::vector<WarpCol*> gates = object().getAllInChildren<WarpCol>();
    std::erase_if(gates, [](const WarpCol* gate) { return gate->ToWarp || !gate->object().activeInHierarchy(); });
    std::ranges::stable_sort(gates, {},
                             [](const WarpCol* gate) { return DeployIdOf(gate->object().parent()->name()); });
    std::vector<Vec3> positions;
    for (const WarpCol* gate : gates) positions.push_back(gate->transform().parent()->position());
    return positions;
}

float ParkEditor::GetDistancePark() {
    activateTouch(true);
    float extent = 0;
    for (const GameObject* jib : jibList->placedObjects()) {
        const Vec3 position = jib->transform().position();
        extent = std::max({extent, std::abs(position.x), std::abs(position.z)});
    }
    return extent;
}

}  // namespace velmora
