/*
 * Takes a rider onto a rail, along it and off again. IsGrind() judges the approach and stores the
 * rail's direction, which SetRailContactPoint() needs to choose the trick, so it has to come
 * first; OnRail() then enters the GRIND state. OnGrind() holds the rider to the rail until
 * ExitRail() or a long stall sends him off. The timers that update() runs down bar new grinds,
 * space out the entry boosts and stretch the exit.
 */
#include "rider/skater_grind.h"

#include "flow/ui_skate.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "rider/look/skater_edit.h"
#include "rider/skater.h"
#include "rider/skater_run.h"
#include "rider/skater_score.h"
#include "rider/skater_state.h"
#include "rider/step_math.h"
#include "rider/surfaces.h"
#include "state/db.h"

namespace velmora {
namespace {

using enum SkaterState::State;

constexpr int kToothpick = 123;
constexpr int kIcepick = 124;
constexpr int kCrosswiseGrind = 128;
constexpr int kStraightGrind = 129;
/// The sine of the widest angle at which the scooter still counts as along the rail.
constexpr float kStraightGap = 0.2f;

constexpr float kSecondsBetweenEntryBoosts = 3;
constexpr float kRailEntryGain = 1.4f;
constexpr float kEdgeEntryGain = 1.2f;
constexpr float kBoostRailEntrySpeed = 15;
constexpr float kBoostRailGainPerStep = 1.04f;
/// The share of the jump's clip before which a rail does not take the rider.
constexpr float kTakeOffShare = 0.3f;

/// The exit buffer counts down from the first; the grind goes on until it passes the second.
constexpr float kExitBuffer = 1;
constexpr float kExitBufferWhileGrinding = 0.9f;

constexpr float kStallSpeed = 0.5f;
constexpr float kLongestStall = 1;
constexpr float kSecondsBarredAfterStall = 1;
constexpr float kPopOffTurn = 30;
constexpr float kPopOffSideForce = 5000;
constexpr float kPopOffLift = 8000;

constexpr float kSmallSparksAbove = 3;
constexpr float kLargeSparksAbove = 15;

}  // namespace

// Only one turn is added or taken away, so the heading must lie within a turn of 0..360. With a
// rail angle of 90, a heading of -200 becomes 160, inside 90..270, and gives 120; -10 becomes 350
// and gives 60.
float PopOffHeading(float heading, float railAngle) {
    constexpr float kFullTurn = 360;
    constexpr float kHalfTurn = 180;
    if (heading < 0) {
        heading += kFullTurn;
    } else if (heading > kFullTurn) {
        heading -= kFullTurn;
    }
    const bool isOnFollowingSide = railAngle < heading && heading < railAngle + kHalfTurn;
    return railAngle + (isOnFollowingSide ? kPopOffTurn : -kPopOffTurn);
}

void SkaterGrind::Init() {
    skater = object().require<Skater>();
    StopSparks();
}

void SkaterGrind::update() {
    const float seconds = app().time().delta;
    CountDown(timeNoGrind, seconds);
    CountDown(timeBufRailExit, seconds);
    CountDown(timeBufAccelRail, seconds);
}

bool SkaterGrind::isBarred() const {
    return skater->skrun->OnRun || timeNoGrind > 0;
}

bool SkaterGrind::IsGrind(float railAngle, GrindType type) {
    if (skater->speed() < 1 || isBarred() || skater->skst->state == GRIND || type == GrindType::PIPE) return false;
    const Vec3 across{sinDeg(railAngle), 0, cosDeg(railAngle)};
    // At most half of the speed may point across the rail, which is an approach within 30 degrees
    // of it: at speed 10, 6 across is refused.
    if (skater->speed() < 2 * std::abs(dot(skater->Rigi->velocity(), across))) return false;
    absGap = std::abs(sinDeg(railAngle - (std::floor(transform().eulerAngles().y) - 90)));
    railRot = railAngle;
    sideDir = across;
    return true;
}

void SkaterGrind::SetRailContactPoint(Vec3 point, GrindType type) {
    const bool justLeftRail = timeBufRailExit > 0;
    if (isGrinding() || isBarred() || railSlowTime > 0 || (justLeftRail && skater->skst->isIn(AIR, IDLE))) return;
    // A rider who comes back before the exit buffer runs out keeps his trick, except when surfing.
    if (!justLeftRail || !currentTrick || skater->IsSurf) chooseTrick();
    transform().setPosition(point);
    giveEntrySpeed(type);
    skater->skst->GrindName = currentTrick->MotionName;
    skater->score->SetTrick(*currentTrick, 1, 1);
    if (!skater->IsAi) skater->skeui->SetTrick(*currentTrick, skater->score->CurrentScore, 1);
}

// Later checks override earlier ones: surfing beats a crosswise scooter, which beats a manual. A
// gap of 0.2 is about 11.5 degrees off the rail.
void SkaterGrind::chooseTrick() {
    int id = kStraightGrind;
    if (skater->OnManual == Skater::kTailManual) id = kIcepick;
    if (skater->OnManual == Skater::kNoseManual) id = kToothpick;
    if (absGap >= kStraightGap) id = kCrosswiseGrind;
    if (skater->IsSurf) id = DBTrick::kSurfGrind;
    currentTrick = DB::instance().dbTrick.GetTrickNextG(id);
}

void SkaterGrind::giveEntrySpeed(GrindType type) {
    // Without this pause, quick hops between rails would multiply the speed by 1.4 each time. A
    // boost rail only lifts it to a floor: 9 becomes 15, while 20 stays 20.
    if (timeBufAccelRail > 0) return;
    timeBufAccelRail = kSecondsBetweenEntryBoosts;
    Vec3 velocity = skater->Rigi->velocity();
    if (type == GrindType::RAIL) velocity *= kRailEntryGain;
    if (type == GrindType::EDGE) velocity *= kEdgeEntryGain;
    if (type == GrindType::BOOST) velocity = normalized(velocity) * std::max(length(velocity), kBoostRailEntrySpeed);
    skater->Rigi->setVelocity(velocity);
}

void SkaterGrind::OnRail(GrindType type) {
    SkaterState& states = *skater->skst;
    // Early in a jump the rail's trigger would otherwise pull the rider straight back into the
    // grind he is leaving.
    if ((states.state == OLLIE && states.GetClipTime() < kTakeOffShare) || isBarred()) return;
    grindType = type;
    states.ToState(GRIND);
    showSparks();
}

void SkaterGrind::showSparks() {
    const float speed = skater->speed();
    if (!currentTrick || speed <= kSmallSparksAbove) {
        StopSparks();
        return;
    }
    const std::size_t shown = speed > kLargeSparksAbove ? 1 : 0;
    sparksCenter[shown]->play();
    sparksCenter[1 - shown]->stop();
}

void SkaterGrind::StopSparks() {
    for (const Ref<ParticleSystem>& sparks : sparksCenter) sparks->stop();
}

void SkaterGrind::OnGrind() {
    if (skater->skst->state == OLLIE || skater->skrun->OnRun) return;
    Rigidbody& body = *skater->Rigi;
    body.setVelocity(body.velocity() - sideDir * dot(body.velocity(), sideDir));
    if (grindType == GrindType::BOOST) body.setVelocity(body.velocity() * kBoostRailGainPerStep);
    popOffWhenStalled();
    // Has to run before grindType is cleared below: turnOnto() asks isGrinding() whether to turn
    // about the wheels or the collider's centre.
    alignWithRail();

    if (timeBufRailExit > kExitBufferWhileGrinding) {
        skater->skst->ToState(AIR);
        return;
    }
    grindType = GrindType::NONE;
    StopSparks();
    skater->endManual();
}

void SkaterGrind::popOffWhenStalled() {
    if (skater->speed() >= kStallSpeed || transform().up().y <= kUpright) return;
    // Slow steps add up, since regaining speed does not reset the time here.
    railSlowTime += kStep;
    if (railSlowTime <= kLongestStall) return;
    skater->yy = PopOffHeading(skater->yy, railRot);
    skater->Rigi->addForce(sideDir * kPopOffSideForce + kUp * kPopOffLift);
    skater->skst->ToState(OLLIE);
    timeNoGrind = kSecondsBarredAfterStall;
    // OnGrind() goes on after this call, and a buffer still above 0.9 would make it replace OLLIE
    // with AIR.
    timeBufRailExit = 0;
}

void SkaterGrind::alignWithRail() {
    const std::optional<RaycastHit> rail = skater->probeGround();
    if (!rail || rail->distance > kGroundReach) return;
    if (!IsParkObject(*rail->object) && !IsGrindTrigger(*rail->object)) return;
    skater->toHorizontalGround(rail->normal);
    skater->DisHigh = 0;
}

void SkaterGrind::ExitRail(GrindType type) {
    if (timeNoGrind > 0) return;
    StopSparks();
    skater->skedi->GetPersonTransform().setLocalPosition({});
    if (skater->skst->state != GRIND) return;
    // For about the first 0.1 s OnGrind() answers this with AIR and leaves grindType set. For the
    // rest of the second, SetRailContactPoint() refuses a rider who is in AIR or IDLE.
    timeBufRailExit = kExitBuffer;
    grindType = type;
}

}  // namespace velmora
