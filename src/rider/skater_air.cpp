#include "platform/physics/rigidbody.h"
#include "rider/skater.h"
#include "rider/skater_score.h"
#include "rider/skater_state.h"
#include "rider/surfaces.h"

namespace velmora {
namespace {

constexpr float kLookAhead = 8;
constexpr float kLookDown = 10;
/// A flip may end at any tilt, so its height is taken from the body and not from the wheels.
constexpr float kBodyClearance = 0.35f;
constexpr float kLevellingPerStep = 0.02f;
/// Nearer than this to the surface ahead, the rider lines up with it in one step.
constexpr float kSnapDistance = 0.2f;
/// The share of its velocity that points up when the rider counts as going straight up.
constexpr float kStraightUp = 0.98f;
constexpr float kSpinDecaySeconds = 2;
constexpr float kFlipDecaySeconds = 3;
constexpr float kSlowestDecayingRate = 10;

void Decay(float& rate, float seconds) {
    if (std::abs(rate) > kSlowestDecayingRate) rate -= rate * kStep / seconds;
}

bool Flips(Skater::SpinType type) {
    return type >= Skater::SpinType::FRONT;
}

bool Spins(Skater::SpinType type) {
    return type != Skater::SpinType::NONE && type != Skater::SpinType::FRONT && type != Skater::SpinType::BACK;
}

}  // namespace

void Skater::onAirRotation(float groundDistance) {
    if (skst->state == SkaterState::State::RANDING) return;
    if (IsPauseTrick && isNearRanding()) releaseHeldTrick();
    turnInAir();
    DisHigh = groundDistance;
    const std::optional<RaycastHit> surface = Flips(spinType) ? findGroundDuringFlip() : lineUpWithGroundAhead();
    stayOverPipe();
    if (DisHigh < kTouchDownHeight && !(surface && IsTrampolineTrigger(*surface->object))) Randing();
}

void Skater::turnInAir() {
    if (Flips(spinType)) Tra->rotateAround(GetCenterOfBodyPosition(), axisAirRight, spinForceFlip * kStep);
    if (Spins(spinType)) {
        Tra->rotateAround(GetCenterOfBodyPosition(), Tra->up(), spinForceSide * kStep);
        yy += spinForceSide * kStep;
        score->SetSpin(spinForceSide * kStep, false);
        Decay(spinForceSide, Flips(spinType) ? kFlipDecaySeconds : kSpinDecaySeconds);
    }
    if (Flips(spinType)) {
        score->SetSpin(spinForceFlip * kStep, true);
        Decay(spinForceFlip, kFlipDecaySeconds);
    }
}

std::optional<RaycastHit> Skater::findGroundDuringFlip() {
    if (auto below = castRay(CenterOfBalance->position(), kDown, kGroundReach)) {
        if (IsLandable(*below->object)) {
            if (!IsTrampoline(*below->object)) TouchBalance();
            DisHigh = below->distance - kBodyClearance;
        }
        return below;
    }
    auto ahead = castRay(UnderOfBalance->position(), Rigi->velocity(), kLookAhead);
    if (ahead && IsLandable(*ahead->object)) DisHigh = ahead->distance;
    return ahead;
}

std::optional<RaycastHit> Skater::lineUpWithGroundAhead() {
    const float rise = normalized(Rigi->velocity()).y;
    auto ahead = castRay(UnderOfBalance->position(), Rigi->velocity(), kLookAhead);
    if (!ahead) {
        if (speed() > 1 && rise < kStraightUp && DisHigh > kGroundedHeight) turnOnto(kUp, kLevellingPerStep);
    } else if (IsLandable(*ahead->object)) {
        DisHigh = ahead->distance;
        // Neither a wall that the rider falls past nor a ceiling.
        const bool canRideIt = (rise > -0.2f || ahead->normal.y > 0.4f) && ahead->normal.y > -0.9f;
        if (canRideIt && DisHigh > kGroundedHeight) turnOnto(ahead->normal, kSnapDistance / DisHigh);
    }
    return ahead;
}

// Out of a quarter pipe the rider keeps only a nudge away from the wall, and so comes back in.
void Skater::stayOverPipe() {
    const Vec3 velocity = Rigi->velocity();
    const float rise = normalized(velocity).y;
    if (speed() > 1 && rise > kStraightUp && rise < 1) Rigi->setVelocity(withY(Tra->up() / 10, velocity.y));
}

bool Skater::isNearRanding() const {
    const auto below = castRay(CenterOfBalance->position(), kDown, kLookDown);
    return below && IsLandable(*below->object) && Rigi->velocity().y < -below->distance;
}

Vec3 Skater::GetCenterOfBodyPosition() const {
    constexpr float kTumblesAwayAbove = 5;
    if (onRagdoll && length(PreVel) > kTumblesAwayAbove) return skst->GetHipPosition() + kUp;
    return Tra->position() + Tra->up() / 1.5f;
}

}  // namespace velmora
