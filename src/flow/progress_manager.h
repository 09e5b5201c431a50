#pragma once

#include "platform/math/vector.h"
#include "platform/rooms/room_client.h"
#include "platform/scene/component.h"
#include "platform/scene/log.h"

namespace velmora {

class BattleManager;
class CameraController;
class Connect;
class ParkEditor;
class Skater;
class UIController;
class UISkate;
struct RoomInfoTemp;

/// Starts a scene: the login, the park, and the riders, which are all made and removed here. It also takes the
/// player through the lobby into shared rooms and battles.
class ProgressManager : public Component, private RoomListener {
public:
    /// The template of every rider: the player's, a bot and a remote copy.
    static constexpr const char* kRiderTemplate = "SkaterPeer";

    /// Makes the player's own rider outside a room. `isFirst` marks the first one of the scene.
    void CreateSkater(Vec3 pos, bool isFirst);
    /// Adds one bot unless the park has its share; `isyet` gives it a running start.
    void PutBot(bool isyet);
    /// Fills the park with its share of bots.
    void PutParkBots();
    void RemoveAllSkaters();
    /// Leaves a battle after an error; the park scene then says so.
    void forceLeft();

    /// Fetches the lobby's room list behind the loading dialog, then opens the park browser (`isf`) or enters the room
    /// of the current park.
    void ToLobbyOnOthreParks(bool isf);
    /// Disconnects, and removes every rider.
    void LeftRoomService();
    /// Master client only: changes and publishes the number of riders in a battle room, which closes at nine.
    void AddPlayerCount(int n);
    /// Leaves a battle room whose battle does not start, for a new one of the player's own.
    void MoveToOwnBattleRoom();

    Ref<Connect> connect;
    Ref<UIController> uiController;
    Ref<ParkEditor> parkEditor;
    Ref<CameraController> cameraController;
    Ref<GameObject> goCanvasSkate;
    Ref<GameObject> goCanvasJoy;
    Ref<BattleManager> battleManager;
    Ref<Skater> skater;

    /// Set in the scene to wipe the stored preferences instead of starting.
    bool DELETEDATA = false;

private:
    void start() override;

    /// Reports the first error or exception of this scene to the cloud.
    void HandleErrorLog(const std::string& condition, const std::string& stackTrace, LogType type);

    void logIn();
    void gameAwake();
    void AwakeSolo();
    void AwakeBattle();
    bool hasRoomForBot() const;
    Skater& makeBot();
    void launchBot(Skater& bot, bool isyet);

    // progress_manager_lobby.cpp
    void onEnable() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;
    void connectRoomService();
    void onRoomList(const std::vector<RoomListing>& rooms) override;
    void goOnFromFreeRideLobby(bool isForBrowser);
    void answerMultiplayerQuestion(bool isAllowed);
    void openParkBrowser();
    void ToRoomOnOtherParks();
    void toBattleRoom();
    void joinOrMakeRoom(const std::function<bool(const RoomInfoTemp&)>& fits);
    void MakeNewRoom();
    void onCreateRoomFailed() override;
    void onJoinRoomFailed() override { MakeNewRoom(); }
    void onConnectFailed() override;
    void onDisconnected() override;
    void stopAwaitingLobby();

    // progress_manager_room.cpp
    void onJoinedRoom() override;
    void joinFreeRide();
    void joinBattle();
    bool readBattleRoom(int mostRiders);
    void putWaitingBots();
    Skater& makeSharedRider(Vec3 position);
    void takeControlOf(Skater& rider);
    void leaveRoomForLobby();
    void onPlayerLeft(int playerId) override;
    void onMasterChanged() override;
    UISkate& ridingDisplay() const;

    bool isReported = false;
    /// Room lists that arrive unasked are ignored.
    bool nowConnectingToLobby = false;
    /// The room list is wanted for the park browser, and not to enter a room.
    bool isOnFirstOtherList = false;
    /// The riders of the battle room, bots included.
    int roomPlayerCount = 0;
    /// The next room list leads to a new battle room, not to one of those listed.
    bool makesOwnRoom = false;
};

}  // namespace velmora
