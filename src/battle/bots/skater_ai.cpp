/*
 * Sets up a bot's driver and handles its pauses and landings. Init surveys the park into `jibs`,
 * the list of rails and ramps, picks a first target and hooks checkLanding to the rider's
 * ActRanding. Position and direction are kept as copies that readPose refreshes, so code that
 * moves the bot must update traPos as well. Pausing sets flags that the physics step obeys.
 */
#include "battle/bots/skater_ai.h"

#include "park/jib_kinds.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "rider/skater.h"
#include "rider/skater_state.h"
#include "state/db.h"

namespace velmora {
namespace {

/// Of a battle park's riding area.
constexpr float kBattleReach = 90;
constexpr float kRailEntryReach = 2;
constexpr float kWallJumpSeconds = 0.3f;

bool IsRamp(int kind) {
    return kind == 5 || (kind >= 8 && kind <= 10) || kind == 17;
}

int RailCount(int kind) {
    if (kind >= 20 && kind <= 24) return 2;
    return (kind >= 25 && kind <= 29) || (kind >= 35 && kind <= 40) ? 1 : 0;
}

// Looks at the object and its direct parent; a pitch other than exactly 0 counts.
bool IsTilted(const Transform& object) {
    return object.eulerAngles().x != 0 || (object.parent() && object.parent()->eulerAngles().x != 0);
}

bool IsOutsideBattle(Vec3 position) {
    return InBattle() && (std::abs(position.x) > kBattleReach || std::abs(position.z) > kBattleReach);
}

}  // namespace

void SkaterAI::Init() {
    skater = object().require<Skater>();
    if (const GameObject* markers = app().scene().find(kBotMarkersName)) {
        activeCubeDebug = true;
        // Each child is dereferenced at once, so a scene with the markers object must have all
        // four.
        cubeRed = markers->findChild("red")->transform();
        cubeWhite = markers->findChild("white")->transform();
        cubeBlue = markers->findChild("blue")->transform();
        cubeOrange = markers->findChild("orange")->transform();
    }
    readPose();
    setJibs();
    GetTarget();
    skater->ActRanding = [this] { checkLanding(); };
}

void SkaterAI::readPose() {
    traPos = transform().position();
    traFor = horizontal(transform().forward());
}

void SkaterAI::setJibs() {
    jibs.clear();
    for (const char* tag : {kJibTag, kJibChildTag}) {
        for (const GameObject* jib : app().scene().findAllWithTag(tag)) survey(*jib);
    }
}

void SkaterAI::survey(const GameObject& jib) {
    constexpr const char* kRailNames[] = {"col", "col (1)"};
    if (IsOutsideBattle(jib.transform().position())) return;
    const int kind = KindOf(jib.name());
    // A ramp is taken even when tilted; the tilt test below keeps out rails only.
    if (IsRamp(kind)) jibs.push_back({jib.transform(), false});
    if (IsTilted(jib.transform())) return;
    // Kind 22 looks for both names, kind 27 for the first alone; a missing child is skipped.
    for (int i = 0; i < RailCount(kind); ++i) {
        if (const GameObject* rail = jib.findChild(kRailNames[i])) jibs.push_back({rail->transform(), true});
    }
}

void SkaterAI::toInitPos() {
    traPos = DB::instance().GetRandomPosition(0, 0);
    transform().setPosition(traPos);
    skater->halt();
}

void SkaterAI::ToPause(bool isVeloStop) {
    // The copy of a bot has no driver here.
    if (!skater) return;
    onPause = true;
    skater->skst->ToState(SkaterState::State::IDLE, true);
    skater->Rigi->setAngularVelocity({});
    skater->VecPush = {};
    // While this is set, ToFixedUpdate cancels the horizontal speed at each paused step.
    onVelStop = isVeloStop;
    if (isVeloStop) skater->halt();
}

void SkaterAI::ToState(SkaterState::State state) {
    skater->skst->ToState(state, false);
}

void SkaterAI::EndPause() {
    if (!skater) return;
    onPause = onVelStop = false;
    toInitPos();
}

// A landing within 2 of the rail's landing point keeps the target, unless the plan is AIR.
// Otherwise the roll decides: at 90 degrees to either side the bot jumps off the wall, releasing
// the button after 0.3 seconds; at 20 degrees it picks a new target.
void SkaterAI::checkLanding() {
    if (targetType != Plan::AIR && distance(traPos, withY(randPosHoriz, targetRh)) <= kRailEntryReach) return;
    const float roll = std::abs(signedDegrees(transform().eulerAngles().z));
    if (roll > 60 && roll < 120) {
        skater->OllieBtnDown();
        invoke("ollieWall", kWallJumpSeconds, [this] { skater->OllieBtnUp(); });
    } else {
        GetTarget();
    }
}

}  // namespace velmora
