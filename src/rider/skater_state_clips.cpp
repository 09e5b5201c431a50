/*
 * Chooses the clip for each state, starts it and follows it while it runs. `clipFor` gives name,
 * fade and rewind, `startClip` applies them, and `toCrossFade` sends the clip to the copies and
 * starts it here. `nextCurrentClip` holds the clip started last; the idle stance, the pump and
 * `GetClipTime` depend on it. `timeFade`, counted down by `update`, is the lock that `allows` uses
 * to hold back new states.
 */
#include <algorithm>
#include <array>

#include "platform/animation/animation_player.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "rider/camera/camera_controller.h"
#include "rider/skater.h"
#include "rider/skater_grind.h"
#include "rider/skater_state.h"

namespace velmora {
namespace {

using enum SkaterState::State;
using Clips = std::array<std::string_view, 3>;

// By stance: high, middle, low.
constexpr Clips kIdleClips{"IdleHigh", "IdleMiddle", "IdleLow"};
constexpr Clips kRightTurnClips{"TurnRightHigh", "TurnRight", "TurnRightLow"};
constexpr Clips kLeftTurnClips{"TurnLeftHigh", "TurnLeft", "TurnLeftLow"};

constexpr std::string_view kSpinClips[] = {"ToSpinRight", "ToSpinLeft", "ToSpinBack", "ToSpinFront"};
// `IsGrind` knows a grind by these names alone, so a new grind clip has to be added here.
constexpr std::string_view kGrindClips[] = {
    "Grind",
    "GrindTail",
    "GrindNose",
    "GrindTail_NoseUp",
    "GrindTail_NoseDown",
    "GrindNose_TailUp",
    "GrindNose_TailDown",
};

constexpr float kMiddleStanceFrom = 5;
constexpr float kLowStanceFrom = 15;
constexpr float kSlideFrom = 12;
/// Standing up out of a lower idle stance pumps the scooter forward.
constexpr float kPumpGain = 1.3f;
/// How long after a fade the next one must still wait.
constexpr float kFadeLockTail = 0.1f;

/// 0 to 2 from high to low; 3 for any other clip.
std::size_t IdleDepth(std::string_view clip) {
    // A failed search returns the end of the array, which makes the difference 3.
    return static_cast<std::size_t>(std::ranges::find(kIdleClips, clip) - kIdleClips.begin());
}

}  // namespace

std::optional<SkaterState::ClipStart> SkaterState::clipFor(State next) const {
    const bool surfs = Sk->IsSurf;
    const auto isPreview = [this] {
        return Sk->isPlayer() && Sk->cameraController->mode == CameraController::ModeCamera::TABTRICK;
    };
    switch (next) {
        case DEFAULT:
        // No clip: the state changes and the animation stays as it is.
        case FALLOVER: break;
        case IDLE: return ClipStart{surfs ? "SurfIdle" : kIdleClips[stance()], 0.3f};
        case FAKIE: return ClipStart{"IdleFakie", 0.5f};
        case PUSH: return ClipStart{"Push", 0.2f, true};
        case TURNRIGHT: return turnClip(true);
        case TURNLEFT: return turnClip(false);
        case AIR: return ClipStart{surfs ? "SurfAir" : "Air", 0.1f};
        case BRAKE: return ClipStart{brakesBySliding() ? "BrakeSlide" : "BrakeTail", 0.2f};
        case CROUCH: return surfs ? ClipStart{"SurfCrouch", 0.1f} : ClipStart{"Crouch", 0.2f};
        // A fade of 0 starts the trick at once; out of a manual it blends in briefly.
        case OLLIE: return ClipStart{TrickName, Sk->OnManual != Skater::kNoManual ? 0.1f : 0};
        // `VelRandY` is negative on the way down: a touch-down at -12 plays "Rand", one at -8
        // "RandShort".
        case RANDING: return surfs ? ClipStart{"SurfRand"} : ClipStart{VelRandY < -10 ? "Rand" : "RandShort"};
        case GRIND: return ClipStart{GrindName, isPreview() ? 0.2f : 0};
        case RUN: return ClipStart{"Running", 0.2f};
        case RUNWAIT: return ClipStart{"RunWait", 0.2f};
        case RUNTURNRIGHT: return ClipStart{"RunTurnRight", 0.1f};
        case RUNTURNLEFT: return ClipStart{"RunTurnLeft", 0.1f};
        case RUNRANDING: return ClipStart{"RunRand", 0.1f, true};
        case RUNJUMP: return ClipStart{"RunJump"};
        case RUNEND: return ClipStart{"RunEnd"};
        case POSE: return ClipStart{"Pose"};
        case SURFIN: return ClipStart{"SurfIn", 0.1f, true};
        case SURFOUT: return ClipStart{"SurfOut", 0.3f, true};
        case TAILMANUAL: return ClipStart{"Manual", 0.1f, true};
        case NOSEMANUAL: return ClipStart{"NoseManual", 0.1f, true};
    }
    return std::nullopt;
}

std::optional<SkaterState::ClipStart> SkaterState::turnClip(bool toRight) const {
    constexpr float kFade = 0.5f;
    if (Sk->IsSurf) {
        // When `JudgeStanceAgainst(true)` holds, the two clips trade places.
        const std::string_view clip = toRight != Sk->JudgeStanceAgainst(true) ? "SurfTurnRight" : "SurfTurnLeft";
        // Without a clip to start, the running one goes on undisturbed while the state still
        // changes.
        if (Anm->isPlaying(clip)) return std::nullopt;
        return ClipStart{clip, kFade};
    }
    if (Sk->IsFakie) return ClipStart{toRight ? "TurnRightFakie" : "TurnLeftFakie", kFade};
    return ClipStart{(toRight ? kRightTurnClips : kLeftTurnClips)[stance()], kFade};
}

// Slopes, air and walls make the rider stand as low as speed does.
SkaterState::Stance SkaterState::stance() const {
    float tension = Sk->speed();
    if (isPitched()) tension += 5;
    if (Sk->DisHigh > Skater::kTouchDownHeight || state == RUNEND) tension += 12;
    if (Sk->isOnWall()) tension += 12;
    if (tension < kMiddleStanceFrom) return kHigh;
    return tension < kLowStanceFrom ? kMiddle : kLow;
}

bool SkaterState::isPitched() const {
    return std::abs(signedDegrees(Sk->Tra->localEulerAngles().x)) > 10;
}

// Shared by the clip and the sound of braking, so the two agree.
bool SkaterState::brakesBySliding() const {
    return Sk->speed() >= kSlideFrom && !Sk->IsFakie;
}

void SkaterState::playEntrySound(State next) const {
    switch (next) {
        case PUSH: Sk->stopSound(true); break;
        case BRAKE:
            if (brakesBySliding()) {
                Sk->SoundPut("brake", 0.2f);
            } else if (Sk->speed() > 1) {
                Sk->SoundPut("brake", Sk->speed() < 3 ? 0.05f : 0.1f);
            }
            break;
        case GRIND: Sk->SoundPut(Sk->grind->grindType == SkaterGrind::GrindType::EDGE ? "edge" : "rail", 1); break;
        case RUN: Sk->SoundPut("run", 0.05f); break;
        case RUNWAIT:
        case RUNTURNRIGHT:
        case RUNTURNLEFT:
        case RUNJUMP:
        case RUNEND: Sk->stopSound(false); break;
        default: break;
    }
}

void SkaterState::startClip(const ClipStart& clip) {
    // The clip's state is used unchecked, so the model must have every clip that is marked for
    // rewinding.
    if (clip.rewind) Anm->state(clip.name)->setNormalizedTime(0);
    toCrossFade(clip.name, clip.fade);
}

void SkaterState::toCrossFade(std::string_view name, float fade) {
    if (!Sk) return;
    // A copy doesn't send: it is itself driven by what the rider's owner sent.
    if (!Sk->IsOtherPeer) Sk->SyncAnmation(name, fade);
    // An immediate start leaves `timeFade` alone, so it brings no fade lock, and it skips the pump
    // below.
    if (fade == 0) {
        toPlayImmediate(name);
        return;
    }
    timeFade = fade;
    Anm->crossFade(name, fade);
    // Compares with the clip before, so it must run ahead of the assignment to `nextCurrentClip`.
    // Going from "IdleLow" to "IdleMiddle" at speed 10 raises the speed to 13; from a clip that
    // isn't an idle one, depth 3, nothing is gained.
    const bool standsUp = IdleDepth(nextCurrentClip) <= kLow && IdleDepth(name) < IdleDepth(nextCurrentClip);
    if (standsUp && !Sk->IsOtherPeer && Sk->speed() < kLowStanceFrom) {
        Sk->Rigi->setVelocity(Sk->Rigi->velocity() * kPumpGain);
    }
    nextCurrentClip = name;
}

void SkaterState::toPlayImmediate(std::string_view name) {
    // Returning here keeps `nextCurrentClip` on a clip that exists.
    if (!hasClip(name)) return;
    Anm->play(name);
    nextCurrentClip = name;
}

bool SkaterState::hasClip(std::string_view name) const {
    return Anm && Anm->state(name) != nullptr;
}

bool SkaterState::isFading() const {
    // `timeFade` runs on below zero, so a fade of 0.2 seconds locks for about 0.3.
    return timeFade > -kFadeLockTail;
}

void SkaterState::update() {
    if (isFading()) timeFade -= app().time().delta;
    if (state == IDLE && !isFading() && Sk) followSpeedWithIdleClip();
}

// Called while the state is `IDLE` and no fade is running, so the lock after each change also
// keeps the stance from flickering when the speed hovers around a limit.
void SkaterState::followSpeedWithIdleClip() {
    if (Sk->IsSurf) {
        if (!Anm->isPlaying("SurfIdle")) toCrossFade("SurfIdle", 0.1f);
        return;
    }
    const std::size_t current = IdleDepth(nextCurrentClip);
    if (Sk->isOnWall()) {
        if (current != kLow) toCrossFade(kIdleClips[kLow], 0.1f);
        return;
    }
    // Leaves clips other than the three idle ones alone, and at speed 15 or more keeps the present
    // stance.
    if (current > kLow || Sk->speed() >= kLowStanceFrom) return;
    std::size_t wanted = Sk->speed() < kMiddleStanceFrom ? kHigh : kMiddle;
    // `wanted` is at most middle before this, so the raised value still fits the table. At speed
    // 10 it goes from middle to low on a slope; when the slope ends, the way back up gives the
    // pump in `toCrossFade`.
    if (isPitched() || Sk->DisHigh > Skater::kTouchDownHeight) ++wanted;
    if (wanted != current) toCrossFade(kIdleClips[wanted], 0.2f);
}

void SkaterState::ToSpinMotion() {
    using enum Skater::SpinType;
    constexpr float kFade = 0.5f;
    // Backward diagonals show their sideways part, forward diagonals their flip.
    switch (Sk->spinType) {
        case NONE: break;
        case RIGHT:
        case BACKRIGHT: toCrossFade("ToSpinRight", kFade); break;
        case LEFT:
        case BACKLEFT: toCrossFade("ToSpinLeft", kFade); break;
        case FRONT:
        case FRONTRIGHT:
        case FRONTLEFT: toCrossFade("ToSpinFront", kFade); break;
        case BACK: toCrossFade("ToSpinBack", kFade); break;
    }
}

// The clip may still be held from a jump that ended on a rail or in a fall.
void SkaterState::releaseTrickClip() {
    Sk->IsPauseTrick = false;
    SetTrickSpeed(1);
}

void SkaterState::SetTrickSpeed(float speed) {
    if (AnimationState* trick = Anm->state(TrickName)) trick->speed = speed;
    // A spin clip may be playing in place of the trick, so it has to slow down or stop with it.
    if (const auto spin = playingSpinClip()) Anm->state(*spin)->speed = speed;
}

std::optional<std::string_view> SkaterState::playingSpinClip() const {
    for (const std::string_view clip : kSpinClips) {
        if (Anm->isPlaying(clip)) return clip;
    }
    return std::nullopt;
}

float SkaterState::GetClipTime() const {
    if (!hasClip(nextCurrentClip)) return 0;
    // A spin clip's own progress says nothing about the trick, hence the fixed middle value.
    return playingSpinClip() ? 0.5f : Anm->state(nextCurrentClip)->normalizedTime();
}

void SkaterState::StopForCapture(bool isStop) {
    AnimationState& pose = *Anm->state("Pose");
    // Rewinds on release as well, so the pose then plays from its beginning. The model must have
    // this clip.
    pose.setNormalizedTime(0);
    pose.speed = isStop ? 0 : 1;
}

bool SkaterState::IsGrind() const {
    // Looks at the clips instead of `state`, because clips are what `toCrossFade` sends to the
    // copies.
    return std::ranges::any_of(kGrindClips, [this](std::string_view clip) { return Anm->isPlaying(clip); });
}

}  // namespace velmora
