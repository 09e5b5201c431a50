// From connecting to being in a room, and what can go wrong on the way.

#include <algorithm>

#include "flow/progress_manager.h"
#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "platform/storage/preferences.h"
#include "platform/text/texts.h"
#include "state/connect.h"
#include "state/db.h"
#include "state/store/save_keys.h"

namespace velmora {
namespace {

/// Only games of the same version meet.
constexpr const char* kGameVersion = "1.9";
// Used both to size a new room and to pass over full ones in the list, so the two limits agree.
constexpr int kPlayersInRoom = 5;
constexpr int kRoomSuffixLength = 10;
constexpr float kReconnectDelay = 0.1f;
constexpr double kSecondsDeafToPauses = 1;
constexpr float kResumeCheckDelay = 1;

/// Players before their first battle keep to rooms of their own.
bool IsNewToBattles() {
    return DB::GetClass(DB::instance().CurrentRankHistory, false) == "N";
}

/// The start of the names of the battle rooms that this player makes and joins.
std::string BattleRoomPrefix() {
    // "battle_" also begins "battle_N_", so the shorter prefix does not tell the two kinds of room
    // apart. toBattleRoom does that with "_N_".
    return IsNewToBattles() ? "battle_N_" : "battle_";
}

bool NameContains(const RoomInfoTemp& room, std::string_view part) {
    return room.RoomName.find(part) != std::string::npos;
}

/// The rooms that the next room list must hold, however many others are open: those this player would join.
std::string WantedRooms(bool isForBrowser) {
    if (InBattle()) return BattleRoomPrefix();
    // Free-ride rooms are named "free_", owner, "_" and a random suffix, so the owner's name is
    // found inside a room name and not at its start.
    return isForBrowser ? "" : DB::instance().CurrentParkOwnerName;
}

void CreateRoom(const std::string& prefix) {
    // The random suffix keeps apart rooms with the same prefix, such as several rooms of one park.
    roomClient().createRoom(prefix + Connect::GenRandomString(kRoomSuffixLength, false), kPlayersInRoom);
}

}  // namespace

void ProgressManager::onEnable() {
    roomClient().setListener(this);
    roomClient().shareTemplate(kRiderTemplate);
}

void ProgressManager::onDisable() {
    roomClient().setListener(nullptr);
}

// The way to the lobby depends on the client's state: an idle one connects at once, one in a room
// leaves it, and one in between is disconnected and connects again after a short delay.
// isOnFirstOtherList is set before all three, since connectRoomService reads it later.
void ProgressManager::ToLobbyOnOthreParks(bool isf) {
    uiController->dialog->PutDialogLoading();
    isOnFirstOtherList = isf;
    if (roomClient().isIdle()) {
        connectRoomService();
    } else if (roomClient().inRoom()) {
        // Set before the room is left, because onRoomList drops a list that arrives while this is
        // false.
        nowConnectingToLobby = true;
        roomClient().wantRooms(WantedRooms(isf));
        leaveRoomForLobby();
    } else {
        roomClient().disconnect();
        invoke("connectRoomService", kReconnectDelay, [this] { connectRoomService(); });
    }
}

void ProgressManager::connectRoomService() {
    nowConnectingToLobby = true;
    roomClient().wantRooms(WantedRooms(isOnFirstOtherList));
    roomClient().connect(kGameVersion);
}

void ProgressManager::LeftRoomService() {
    roomClient().disconnect();
    RemoveAllSkaters();
    // Copies whose look never came are not listed.
    roomClient().destroyObjects();
}

void ProgressManager::onRoomList(const std::vector<RoomListing>& rooms) {
    // Taking the flag and clearing it in one step lets one request accept one list; later updates
    // stop here until the next request.
    if (!std::exchange(nowConnectingToLobby, false)) return;
    const bool isForBrowser = std::exchange(isOnFirstOtherList, false);
    auto& listed = DB::instance().TempRoomInfoes;
    listed.clear();
    for (const RoomListing& room : rooms) listed.emplace_back(room.name, room.playerCount, room.isOpen);
    if (!InBattle()) return goOnFromFreeRideLobby(isForBrowser);
    // The wish for an own room is used up here, so the list after this one leads to a search
    // again.
    std::exchange(makesOwnRoom, false) ? MakeNewRoom() : toBattleRoom();
}

void ProgressManager::goOnFromFreeRideLobby(bool isForBrowser) {
    const int permission = DB::instance().IsAllowMO;
    if (permission == DB::kMultiplayerUnasked) {
        // isForBrowser is not passed on: either answer opens the park browser, even if the list
        // was fetched to enter a room.
        uiController->ConfirmMO([this] { answerMultiplayerQuestion(true); },
                                [this] { answerMultiplayerQuestion(false); });
    } else if (permission == DB::kMultiplayerAllowed) {
        isForBrowser ? openParkBrowser() : ToRoomOnOtherParks();
    }
}

void ProgressManager::answerMultiplayerQuestion(bool isAllowed) {
    DB::instance().IsAllowMO = isAllowed ? DB::kMultiplayerAllowed : DB::kMultiplayerRefused;
    prefs().setInt(save_key::kMultiplayer, DB::instance().IsAllowMO);
    // Written out at once, so that the answer is kept even if the app ends soon after.
    prefs().flush();
    if (!isAllowed) roomClient().disconnect();
    openParkBrowser();
}

void ProgressManager::openParkBrowser() {
    uiController->dialog->RemoveDialogLoading();
    uiController->SetParkList();
}

void ProgressManager::ToRoomOnOtherParks() {
    joinOrMakeRoom([](const RoomInfoTemp& room) { return NameContains(room, DB::instance().CurrentParkOwnerName); });
}

void ProgressManager::toBattleRoom() {
    // The player's standing is read once, before the search. A newcomer fits only "battle_N_"
    // rooms; anyone else fits battle rooms without "_N_" in the name.
    joinOrMakeRoom([isNew = IsNewToBattles()](const RoomInfoTemp& room) {
        return isNew ? NameContains(room, "battle_N_") : room.IsBattle && !NameContains(room, "_N_");
    });
}

// Joins the first open room in list order that fits: one with four players is still taken, one
// with five is not. If the join fails, onJoinRoomFailed makes a new room instead of trying the
// next.
void ProgressManager::joinOrMakeRoom(const std::function<bool(const RoomInfoTemp&)>& fits) {
    for (const RoomInfoTemp& room : DB::instance().TempRoomInfoes) {
        if (room.IsOpen && room.CountPlayers < kPlayersInRoom && fits(room))
            return roomClient().joinRoom(room.RoomName);
    }
    MakeNewRoom();
}

void ProgressManager::MakeNewRoom() {
    if (!InBattle()) return CreateRoom("free_" + DB::instance().CurrentParkOwnerName + "_");
    // The bots are fetched before the room is made, because joinBattle publishes their stock as
    // soon as the maker is inside. Without them the battle is left.
    connect->AutoGetBotPlayers([] { CreateRoom(BattleRoomPrefix()); }, [this] { forceLeft(); });
}

void ProgressManager::onCreateRoomFailed() {
    InBattle() ? forceLeft() : uiController->dialog->PutDialogOk(tr("room.singleMode"));
}

// Also when the rooms are full of players who play together and none may make way: the player is told, and rides
// the park alone.
void ProgressManager::onConnectFailed() {
    if (InBattle()) return forceLeft();
    // Read before stopAwaitingLobby, which clears the flag. Whoever wanted the browser gets it
    // without the message.
    const bool isForBrowser = isOnFirstOtherList;
    stopAwaitingLobby();
    if (!isForBrowser) uiController->dialog->PutDialogOk(tr("room.singleMode"));
}

// A lost connection ends a battle and loads the park, without setting IsForceLeft as forceLeft
// does. Outside a battle the scene stays, and only the wait for the lobby is called off.
void ProgressManager::onDisconnected() {
    if (InBattle()) {
        DB::instance().gameMode = DB::GameMode::MYPARK;
        RemoveAllSkaters();
        app().scene().load("SoloPark");
        return;
    }
    uiController->DisconnectMultiplay();
    stopAwaitingLobby();
}

// The park browser works without a room list.
void ProgressManager::stopAwaitingLobby() {
    // A list that still arrives after this is ignored.
    nowConnectingToLobby = false;
    uiController->dialog->RemoveDialogLoading();
    if (std::exchange(isOnFirstOtherList, false)) openParkBrowser();
}

void ProgressManager::onApplicationPause(bool paused) {
    // Early pauses and resumes are both ignored.
    if (app().time().real < kSecondsDeafToPauses) return;
    const DB& db = DB::instance();
    if (paused) {
        if (db.gameMode == DB::GameMode::OTHERPARK && !uiController->IsMenu()) connect->SaveVisit();
    } else if (!InBattle() && db.IsAllowMO == DB::kMultiplayerAllowed && !db.UserID.empty()) {
        // Looks again a second after the return. If the player's rider is gone by then, the
        // remaining riders are cleared too and a local one is made at the origin; no bots are
        // added here.
        invoke("checkRider", kResumeCheckDelay, [this] {
            if (skater) return;
            RemoveAllSkaters();
            CreateSkater({}, false);
        });
    }
}

}  // namespace velmora
