#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/quat.h"
#include "platform/physics/physics.h"
#include "platform/scene/component.h"
#include "state/dates.h"

namespace velmora {

class BattleManager;
class CameraController;
class EventReceiver;
class GameSound;
class ParticleSystem;
class Rigidbody;
class RoomView;
class SkaterAI;
class SkaterEdit;
class SkaterGrind;
class SkaterRun;
class SkaterScore;
class ScoreWatch;
class SkaterState;
class TextMesh;
class ThirdPersonNetwork;
class UIController;
class UISkate;
struct TrickInfo;

/// A rider: the player's own, a bot, or the remote copy of one that another client simulates. A new rider is an inert
/// copy until it is set up. Each group of operations has a source file of its own.
class Skater : public Component {
public:
    enum class SpinType { NONE, RIGHT, LEFT, FRONT, BACK, FRONTRIGHT, FRONTLEFT, BACKRIGHT, BACKLEFT };

    /// The values of `OnManual`.
    static constexpr int kNoManual = 0;
    static constexpr int kTailManual = 1;
    static constexpr int kNoseManual = 2;
    /// `TimeOllieBtn` at the moment of the press.
    static constexpr float kOlliePressHold = 0.6f;
    /// Up to this `DisHigh` the rider is on the ground, and below the next it touches down.
    static constexpr float kGroundedHeight = 0.1f;
    static constexpr float kTouchDownHeight = 0.4f;

    // Set-up

    /// The one-time set-up, and a bot's look and tricks. Does nothing unless the rider is listed in `DB::Skaters`.
    void StartSkater();
    /// Makes the rider one that is simulated here; the player's own also takes the player's identity and look.
    void SetMySkater();
    /// Turns the copy of a battle bot into a bot that is simulated here.
    void ReStartAsBot();
    /// Turns a battle bot that was simulated here into the copy of one that the new master client simulates.
    void ReStartAsCopy();
    void SetData(Ref<CameraController> camera, Ref<UIController> hub, Ref<UISkate> display);
    void SetUic(Ref<UIController> hub) { uiController = std::move(hub); }
    /// Binds the current model's animation events to this rider.
    void SetReceiver();

    /// Neither a bot nor a copy.
    bool isPlayer() const { return !IsAi && !IsOtherPeer; }
    float speed() const;
    Vec3 GetHorizVelocity() const;
    /// Plays a game sound; only the player's rider is heard.
    void SoundPut(std::string_view clip, float volume) const;
    /// Stops the effect and, unless `isSeOnly`, the rolling loop; only the player's rider does.
    void stopSound(bool isSeOnly) const;

    // On the ground

    /// What lies under the rider, along its own down direction.
    std::optional<RaycastHit> probeGround() const;
    /// Turns the rider part of the way onto ground with that normal, at its heading.
    void toHorizontalGround(Vec3 normal);
    /// Whether it rides backwards. A surfer does only when `surfStance` asks.
    bool JudgeStanceAgainst(bool surfStance) const;
    /// Rolled by a right angle.
    bool isOnWall() const;
    /// Turns the rider to face a point, and takes that as its heading.
    void face(Vec3 point);
    /// Stops dead, without the rebound of a crash.
    void halt();
    void ToManual(bool isStart, bool isTail);
    /// Ends a manual, if one is on, and gives the riding display its riding buttons back.
    void endManual();
    void SurfRide(bool isStart);

    // Jumps and spins

    void OllieBtnDown();
    void OllieBtnUp();
    /// The jump itself, with that trick's clip.
    void Ollie(const TrickInfo& trick);
    /// With manual trick selection, a flick of the push stick spins the rider.
    void PushBtnDown();
    void PushBtnUp();
    void SpinRight() { spinJump(SpinType::RIGHT); }
    void SpinLeft() { spinJump(SpinType::LEFT); }
    void SpinBack() { spinJump(SpinType::BACK); }
    void SpinBackRight() { spinJump(SpinType::BACKRIGHT); }
    /// The points of the trick in the air; 0 without one.
    int GetScoreOnAir() const;
    /// Previews for the trick setup, by clip name.
    void ShowTrick(const std::string& name);
    void ShowTrickGrind(const std::string& name);

    // Landings and falls

    /// The touch-down; ignored at take-off and while another is being scored.
    void Randing();
    /// Deals with a rider that has touched something while badly tilted.
    void TouchBalance();
    /// Goes limp for two seconds. Ignored while already limp.
    void fallOver();
    /// The pivot of flips and spins, and what the camera follows.
    Vec3 GetCenterOfBodyPosition() const;

    // Places and menu poses

    void ToEntry();
    void ChangePark();
    /// Ignored while grinding or fallen.
    void ToMenu();
    void MenuToSkate();
    void IdleOnMenu();
    void PoseOnMenu(bool returnRot);
    void Warp(Vec3 to);
    /// Goes to the partner of the warp point at `from`; stays when that point has none.
    void SeekAndWarp(Vec3 from);

    // Messages to the rider's copies

    void SyncMineSkater();
    /// Answers a newcomer's rider with the looks of the riders simulated here. A failure leaves the room.
    void SyncEditSkater();
    void SyncAnmation(std::string_view name, float fade);
    void SendChat(const std::string& message);
    void SendWear();
    void SendDisplayName();
    /// A battle copy whose total broke what its motion can score: it counts for nothing in this battle.
    bool isScoreForged() const;

    void awake() override;
    void fixedUpdate() override;

    // Role and identity
    bool IsOtherPeer = true;
    bool IsAi = false;
    int Pid = 0;  ///< The room's number of the player who simulates the rider.
    std::string UserName;
    std::string UserClass;
    std::string UserWear;

    // Inputs, written by the riding display or by the bot
    Vec2 VecPush;
    Vec2 VecOllie;
    float TimeOllieBtn = 0;  ///< Grows to 1 while the ollie button is held; 0 after a landing.
    float yy = 0;            ///< The heading, in degrees.
    Action ActRanding;       ///< Runs at every touch-down.

    // Motion
    Vec3 PreVel;        ///< The velocity of the previous step.
    float DisHigh = 0;  ///< The distance to the ground; 0 while standing on it.
    bool IsFakie = false;
    bool IsSurf = false;
    int OnManual = kNoManual;
    SpinType spinType = SpinType::NONE;
    bool IsPauseTrick = false;  ///< The trick clip is held until the ground is near.
    float TimeBufWarp = 0;      ///< No gate takes the rider while this is above 0.
    /// Put in place by the game (new, got up after a fall, at the entry or the battle's start) and not on the ground or
    /// a rail since: the landing that ends its drop makes no sound.
    bool IsPutBack = true;
    const TrickInfo* TrickInfoOnAir = nullptr;

    // Set on the template
    Ref<Transform> Tra;
    Ref<Rigidbody> Rigi;
    Ref<RoomView> roomView;
    Ref<ThirdPersonNetwork> thirdPersonNetwork;
    Ref<Transform> CenterOfBalance;
    Ref<Transform> UnderOfBalance;
    Ref<GameObject> penetrateGuard;
    Ref<Collider> colMain;
    Ref<TextMesh> txmRank;
    Ref<TextMesh> txmName;
    std::vector<Ref<ParticleSystem>> effectsGacha;  ///< Three, under one object that starts hidden.

    // Filled by the set-up
    Ref<CameraController> cameraController;
    Ref<UIController> uiController;
    Ref<UISkate> skeui;
    Ref<BattleManager> battleManager;
    Ref<GameSound> sound;
    Ref<SkaterState> skst;
    Ref<EventReceiver> eventReceiver;
    Ref<SkaterGrind> grind;
    Ref<SkaterRun> skrun;
    Ref<SkaterScore> score;
    Ref<SkaterEdit> skedi;  ///< A rider that has it is set up.
    Ref<SkaterAI> skai;

private:
    struct Profile;

    static constexpr float kGroundRayLength = 100;
    /// The trick id by which a copy is told that the jump is over.
    static constexpr int kNoTrick = -1;

    static bool isInWaterPark();
    static bool picksTricksByStick();

    // skater_setup.cpp
    void Init();
    void SetOtherPeer();
    void bindModel();
    void joinRoom();
    void setSimulated(bool simulated);
    void takePlayerIdentity();
    void takeDriver();
    void setUpBot();
    void setUpBattleBot();
    void takeBotTricks(std::string_view trickText);
    void hideTags();

    // skater_events.cpp
    void pushKick();
    void holdTrick();
    void releaseHeldTrick();
    void endLanding();
    void toIdleOrAir();
    void leaveFinishedClip();

    // skater_step.cpp
    void stopTumbling();
    void move();
    bool ridesFreely() const;
    bool isRestingInMenu() const;
    void settleInMenu();
    void runPlayerDuties();
    void wrapAroundGachaStage();
    void countDownTimers();
    void sink();
    void splash();
    void followSpeed();

    // skater_obstacles.cpp
    void meetObstacles();
    void runInto(const RaycastHit& obstacle);

    // skater_ground.cpp
    void ride();
    void reboundFromCrash();
    void flyOver(const RaycastHit& ground);
    std::optional<RaycastHit> castRay(Vec3 origin, Vec3 direction, float reach) const;
    void turnOnto(Vec3 normal, float share);
    void removeSideSlip();
    void updateStance();

    // skater_steering.cpp
    void steer();
    void push(float angle);
    void brake();
    void driftInAir(float side);
    void driftDownSlope();

    // skater_ollie.cpp
    void boostIntoCrouch();
    void hopOnFoot();
    void jump();
    const TrickInfo& chooseTrick();
    const TrickInfo& nextBotTrick();
    const TrickInfo& pickTrickByStick();
    bool isMissionBoost() const;

    // skater_spin.cpp
    void startSpin();
    void adjustSpinByTrickStick();
    void toSpin(float angleStick, float power);
    void toSpinAdjust(float angleStick, float power);
    void teachSpins(bool isFrontFlip);
    void spinJump(SpinType type);
    void clearSpin();

    // skater_air.cpp
    void onAirRotation(float groundDistance);
    void turnInAir();
    std::optional<RaycastHit> findGroundDuringFlip();
    std::optional<RaycastHit> lineUpWithGroundAhead();
    void stayOverPipe();
    bool isNearRanding() const;

    // skater_landing.cpp
    bool canLand() const;
    void landInManual();
    void releaseJumpInputs();
    void scoreEndTrick();
    bool landedSideways() const;
    void clearTrickOnAir();
    void putScore();
    void enterLandingState();

    // skater_fall.cpp
    /// Goes limp, or gets up again.
    void rgd();
    void getUp();
    void setLimp(bool isLimp, Vec3 boneVelocity);
    void dropScore();

    // skater_places.cpp
    void toMissionStart();
    void toFreeSpot();

    // skater_preview.cpp
    void ShowTrickOllie();
    void ShowTrickGrindOllie();
    void ShowGrind();
    void EndGrind();

    // skater_award.cpp
    void checkRidingTime();
    void awardEx();

    // skater_remote.cpp
    void bindMirrorCalls();
    void bindBattleCalls();
    static bool hasAudience();
    void receiveEditSkater(const Profile& profile);
    void takePlaceInList(int index);
    void receiveAnimation(const std::string& name, float fade);
    static Routine DelayMethod(float waitTime, Action action);
    void receiveChat(const std::string& message);
    void receiveWear(const std::string& wear);
    void receiveDisplayName(const std::string& name);
    void receiveTrickInfo(int id, int points);
    void receiveRgd(bool isLimp, Vec3 velocity);
    void receiveScore(float total);
    void prepareBattle();
    void startBattle();

    // Count-downs, in seconds
    float timeBufPush = 0;
    float timeManualStart = 0;
    float timeToSpinManual = 0;

    // The jump
    float spinForceSide = 0;  ///< Degrees a second; positive turns right.
    float spinForceFlip = 0;  ///< Degrees a second; positive flips forward.
    Vec3 axisAirRight = kRight;
    float repeRatioManualTrick = 1;
    int indManualTrick = 0;
    int scorePeerOnAir = 0;

    // A flick of the push stick
    float dnMagPush = 0;
    double timePushBtnDown = 0;
    float angleStickPushReserve = 0;
    float spinPowerReserve_ = 0;

    // A bot's tricks. One without a list of its own follows the player's queue.
    std::vector<const TrickInfo*> queueBotAir;
    std::vector<int> queueBotAirLv;
    std::size_t cntQueueBot = 0;
    int botLvOnAir = 0;

    // The riding award
    int cntCheckSpan = 0;
    int cntCheckOnePark = 0;
    std::optional<DateTime> staTime;

    Ref<ParticleSystem> effectSplash;
    bool flgSplashed = false;
    bool onRagdoll = false;
    bool heardPrepare_ = false;
    bool heardStart_ = false;
    /// A battle copy's: what its motion lets its total reach.
    Ref<ScoreWatch> scoreWatch_;
};

}  // namespace velmora
