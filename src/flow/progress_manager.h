#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/log.h"

namespace velmora {

class BattleManager;
class CameraController;
class Connect;
class ParkEditor;
class Skater;
class UIController;

/// Starts a scene: the login, the park, and the riders, which are all made and removed here.
class ProgressManager : public Component {
public:
    /// The template of every rider: the player's, a bot and a remote copy.
    static constexpr const char* kRiderTemplate = "SkaterPeer";

    /// Makes the player's own rider outside a room. `isFirst` marks the first one of the scene.
    void CreateSkater(Vec3 pos, bool isFirst);
    /// Adds one bot unless the park has its share; `isyet` gives it a running start.
    void PutBot(bool isyet);
    void RemoveAllSkaters();
    /// Leaves a battle after an error; the park scene then says so.
    void forceLeft();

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
    void awake() override;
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

    bool isReported = false;
};

}  // namespace velmora
