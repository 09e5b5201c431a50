#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/bot_info.h"
#include "platform/physics/physics.h"
#include "platform/scene/component.h"
#include "rider/skater_state.h"

namespace velmora {

class Skater;

/// The scene object whose children "red", "white", "blue" and "orange" mark where bots are headed; the scene has it
/// only while bots are being developed.
inline constexpr char kBotMarkersName[] = "BotMarkers";

/// A bot's driver. It picks a rail or a ramp, lines up and jumps, through the same sticks and button as the player.
/// It sits on every rider and is inert until `Init`.
class SkaterAI : public Component {
public:
    enum class Plan {
        NONE,
        GRIND,  ///< Towards a rail.
        AIR,    ///< Towards a ramp.
        NOJIB,  ///< Nothing is within reach: towards the park's centre.
        DANSA,  ///< A step is in the way: hop onto it.
        WALL,   ///< A wall is in the way: turn from it.
    };

    /// Surveys the park, once, and chooses the first target.
    void Init();
    /// The bot's thinking, at the start of its rider's physics step.
    void ToFixedUpdate();
    /// With `isVeloStop` the bot also stops drifting; it can still fall. Either way it stops turning.
    void ToPause(bool isVeloStop);
    /// Goes on from a new random point.
    void EndPause();
    /// Puts the rider in that state, unless the state it is in holds.
    void ToState(SkaterState::State state);

    void SetAvatar(const std::string& wear);
    void SetAvatarRandom();

    BotInfo botInfo;
    Plan targetType = Plan::NONE;

    /// Where the bot is headed, shown by the scene's markers while developing bots (the setting "bots.markers"):
    /// red the take-off point, white the point steered at or the rail's aim point, blue the end of the grind,
    /// orange the chosen obstacle or the pivot of a ramp's approach. Taken from the scene at `Init`.
    bool activeCubeDebug = false;
    Ref<Transform> cubeRed;
    Ref<Transform> cubeWhite;
    Ref<Transform> cubeBlue;
    Ref<Transform> cubeOrange;

private:
    /// A rail's trigger, or a whole ramp.
    struct Obstacle {
        Ref<Transform> transform;
        bool isRail = false;
    };

    struct Candidate;

    // skater_ai.cpp
    void setJibs();
    void survey(const GameObject& jib);
    void readPose();
    void toInitPos();
    void checkLanding();

    // skater_ai_look.cpp
    void finishDressing();

    // skater_ai_step.cpp
    void followPlan();
    void steerInAir();
    void respawnWhenStuck();
    void rideRail();
    void limitCrouch();
    void crouch();
    /// Crouches near the take-off point; true once it has jumped.
    bool takeOff();

    // skater_ai_obstacles.cpp
    void searchAhead();
    bool isInTheWay(const GameObject& found) const;
    void judgeObstacle(Vec3 direction);
    void hopOntoStep();
    void turnFromWall();
    std::optional<RaycastHit> probe(Vec3 direction, float reach) const;

    // skater_ai_targets.cpp
    void GetTarget();
    void GetTargetAir();
    std::vector<Candidate> reachableObstacles() const;
    static void shortlist(std::vector<Candidate>& candidates);
    Vec3 directionAlong(const Transform& rail) const;
    bool canLandOn(const Transform& rail) const;
    void aimAtRail(Transform& rail, bool onAir);
    void setGrindPosition(bool onAir);
    void aimAtRamp(Transform& ramp);

    // skater_ai_approach.cpp
    void approach();
    void updateRailApproach();
    void placeTakeOffPoint(float offLine);
    void approachRailAgain(float offLine);
    void updateRampApproach();
    Vec3 rampPivot() const;
    void updateNojibApproach();
    void steerTowards(Vec3 point);
    void moveMarkers();

    Ref<Skater> skater;
    std::vector<Obstacle> jibs;
    Vec3 traPos;
    Vec3 traFor;  ///< The rider's forward direction, flattened.

    Plan preType = Plan::NONE;  ///< The plan that a step interrupted.
    Ref<Transform> targetJib;
    Vec3 targetJibPosition;
    Vec3 jibFor;        ///< The direction in which the target is ridden.
    Vec3 targetLipPos;  ///< Where to take off.
    Vec3 randPosHoriz;  ///< The ground point under where to land on the rail; zero without one.
    Vec3 grindEndPos;   ///< Where to leave the rail.
    Vec3 tempToPos;     ///< The point steered at in this step.
    float targetRh = 1.5f;
    float radius = 5;  ///< Of the turn into a ramp.
    float jfo = 0;     ///< How far along the ramp its lip is, at scale 1.
    bool flgResetApproach = false;

    int cntCrouch = 0;
    int cntPosCheck = 0;
    int cntSamePos = 0;
    Vec3 posCheck;
    bool onPause = false;
    bool onVelStop = false;
};

}  // namespace velmora
