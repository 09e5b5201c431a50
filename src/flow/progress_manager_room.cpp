// Life in a room: the own rider's arrival, the battle's rider count, and the players who leave.

#include <algorithm>
#include <array>

#include "battle/battle_manager.h"
#include "battle/bots/skater_ai.h"
#include "battle/time_manager.h"
#include "flow/progress_manager.h"
#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "flow/ui_skate.h"
#include "park/park_editor.h"
#include "platform/text/user_id.h"
#include "rider/camera/camera_controller.h"
#include "rider/game_sound.h"
#include "rider/skater.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr const char* kRiderCountKey = "playerCountIncludeBot";
constexpr const char* kBotStockKey = "BotStock";

/// With more riders than this, a battle room takes no further player.
constexpr int kMostRidersBeforeJoining = 8;
/// Nine bots and five players: what a room holds when everybody joins at the last moment.
constexpr int kMostRidersEver = 14;
constexpr std::size_t kLongestBotName = 16;

/// A new battle room starts with 0 to 8 bots: one for each of these that a roll of 1 to 54 exceeds.
constexpr std::array kRollsForWaitingBots{10, 19, 27, 34, 40, 45, 49, 52};
constexpr int kHighestRoll = 54;
constexpr float kCameraHoldSeconds = 1;

/// False for a stock that no master client would have drawn.
bool LoadBotStock(const RoomValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (!text) return false;
    DB& db = DB::instance();
    db.SetBotStockByStr(*text);
    return db.GetStrBotStock() == *text && std::ranges::all_of(db.BotStock, [](const BotInfo& bot) {
               return IsUserId(bot.UserName) && bot.UserDisplayName.size() <= kLongestBotName;
           });
}

}  // namespace

void ProgressManager::AwakeBattle() {
    battleManager = object().require<BattleManager>();
    roomClient().isIdle() ? connectRoomService() : forceLeft();
}

void ProgressManager::onJoinedRoom() {
    battleManager ? joinBattle() : joinFreeRide();
}

void ProgressManager::joinFreeRide() {
    const Vec3 centre = parkEditor->TempCenter;
    const Vec3 start = DB::instance().GetRandomPosition(centre.x, centre.z);
    RemoveAllSkaters();
    Skater& rider = makeSharedRider({});
    takeControlOf(rider);
    rider.Tra->setPosition(start);
    ridingDisplay().ResetPlayerList(true);
    rider.face(withY(centre, start.y));
    cameraController->Init(rider);
    uiController->SetS(rider);
    uiController->dialog->RemoveDialogLoading();
}

void ProgressManager::joinBattle() {
    if (!readBattleRoom(kMostRidersBeforeJoining)) return forceLeft();
    DB& db = DB::instance();
    const bool isMaster = roomClient().isMasterClient();
    if (isMaster) {
        AddPlayerCount(0);
        putWaitingBots();
        if (!roomClient().inRoom()) return;
    }
    // The riders who are here already take these places when their looks arrive.
    db.Skaters.resize(roomPlayerCount);
    Skater& rider = makeSharedRider(db.GetRandomPosition(0, 0));
    goCanvasSkate->setActive(true);
    goCanvasJoy->setActive(true);
    uiController->ShowBattleUI();
    takeControlOf(rider);
    cameraController->Init(rider);
    battleManager->Entry(roomPlayerCount, db.UserDisplayName);
    battleManager->AwaitStart();
    if (isMaster) AddPlayerCount(1);
    rider.sound->StartWait();
}

// A room whose maker has not written to it yet is as good as new.
bool ProgressManager::readBattleRoom(int mostRiders) {
    const RoomValue* stock = roomClient().property(kBotStockKey);
    if (stock && !LoadBotStock(*stock)) return false;
    const RoomValue* value = roomClient().property(kRiderCountKey);
    const int* count = value ? std::get_if<int>(value) : nullptr;
    roomPlayerCount = count ? *count : 0;
    return !value || (stock && count && *count >= 0 && *count <= mostRiders);
}

void ProgressManager::putWaitingBots() {
    const int roll = app().random().integer(1, kHighestRoll);
    for (const int threshold : kRollsForWaitingBots) {
        if (roll <= threshold) return;
        PutBot(true);
        cameraController->WaitSkateUpdate = kCameraHoldSeconds;
    }
}

Skater& ProgressManager::makeSharedRider(Vec3 position) {
    auto& rider = roomClient().instantiate(kRiderTemplate, {position}).require<Skater>();
    skater = rider;
    DB::instance().Skaters.emplace_back(rider);
    rider.SyncMineSkater();
    rider.object().setName(DB::instance().UserDisplayName);
    return rider;
}

void ProgressManager::takeControlOf(Skater& rider) {
    rider.SetData(cameraController, uiController, ridingDisplay());
    rider.SetMySkater();
    rider.MenuToSkate();
}

// The stock goes first: a room that has a count always has a stock.
void ProgressManager::AddPlayerCount(int n) {
    roomPlayerCount += n;
    roomClient().setProperty(kBotStockKey, DB::instance().GetStrBotStock());
    roomClient().setProperty(kRiderCountKey, roomPlayerCount);
    if (roomPlayerCount > kMostRidersBeforeJoining) roomClient().closeRoom();
}

// The own rider stays, as a local one.
void ProgressManager::leaveRoomForLobby() {
    roomClient().leaveRoom();
    roomClient().destroyObjects(&skater->object());
    std::erase(DB::instance().Skaters, nullptr);
    ridingDisplay().ResetPlayerList(false);
}

void ProgressManager::onPlayerLeft(int playerId) {
    auto& riders = DB::instance().Skaters;
    for (int place = static_cast<int>(riders.size()) - 1; place >= 0; --place) {
        const Ref<Skater> rider = riders[place];
        if (!rider || rider == skater || rider->IsAi || rider->Pid != playerId) continue;
        rider->object().destroy();
        DB::instance().RemoveSkaterAt(static_cast<std::size_t>(place));
        if (battleManager && roomClient().isMasterClient()) AddPlayerCount(-1);
    }
    if (!battleManager) {
        ridingDisplay().ResetPlayerList(true);
    } else if (!battleManager->IsFinished) {
        battleManager->RelistBeforeBattle();
    }
}

// As after a failed join. The battle screen's list is cleared with the riders.
void ProgressManager::MoveToOwnBattleRoom() {
    nowConnectingToLobby = true;
    makesOwnRoom = true;
    roomClient().leaveRoom();
    RemoveAllSkaters();
    roomClient().destroyObjects();
    battleManager->RelistBeforeBattle();
}

// A master client that fell silent for a while loses the role to the next player, and is told so: what it drove is the
// new master's now.
void ProgressManager::onMasterChanged() {
    if (!battleManager) return;
    battleManager->AwaitStart();
    if (!roomClient().isMasterClient()) {
        battleManager->LeaveToTheMaster();
        for (const Ref<Skater>& rider : DB::instance().Skaters) {
            if (rider && rider->IsAi && !rider->IsOtherPeer) rider->ReStartAsCopy();
        }
        return;
    }
    if (!readBattleRoom(kMostRidersEver)) return forceLeft();
    if (!roomClient().property(kBotStockKey)) connect->AutoGetBotPlayers({}, [this] { forceLeft(); });
    for (const Ref<Skater>& rider : DB::instance().Skaters) {
        if (!rider || !rider->IsAi) continue;
        rider->ReStartAsBot();
        if (battleManager->IsFinished) rider->skai->ToPause(false);
    }
    TimeManager& clock = *battleManager->timeManager;
    if (!battleManager->IsFinished && !clock.IsOnBattle()) clock.battleParkIn();
}

UISkate& ProgressManager::ridingDisplay() const {
    return goCanvasSkate->require<UISkate>();
}

}  // namespace velmora
