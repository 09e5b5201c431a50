/*
 * Carries a rider from state to state. A request to `ToState` is first mirrored for fakie riding,
 * then tested against the current state, the height and a running fade, then against the surf
 * board; after that the clip and sound start, and the state changes last. `ToRagdoll` is the other
 * way in: it writes `state` itself, and while the rider is limp `ToState` refuses everything,
 * forced or not.
 */
#include "rider/skater_state.h"

#include <algorithm>
#include <initializer_list>

#include "platform/animation/animation_player.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "rider/camera/camera_controller.h"
#include "rider/skater.h"
#include "rider/skater_run.h"

namespace velmora {
namespace {

using State = SkaterState::State;
using enum State;

/// In the order of `State`.
constexpr std::string_view kStateNames[] = {
    "DEFAULT", "IDLE",    "FAKIE", "PUSH",     "TURNRIGHT", "TURNLEFT",   "AIR",          "BRAKE",       "CROUCH",
    "OLLIE",   "RANDING", "GRIND", "FALLOVER", "RUN",       "RUNWAIT",    "RUNTURNRIGHT", "RUNTURNLEFT", "RUNRANDING",
    "RUNJUMP", "RUNEND",  "POSE",  "SURFIN",   "SURFOUT",   "TAILMANUAL", "NOSEMANUAL",
};

bool IsOneOf(State state, std::initializer_list<State> states) {
    return std::ranges::find(states, state) != states.end();
}

// `allows` refuses these above `kGroundedHeight`. `OLLIE`, `RANDING`, `GRIND` and the manuals are
// left out, so height doesn't stop them.
bool NeedsGround(State state) {
    return IsOneOf(state, {DEFAULT, IDLE, FAKIE, PUSH, TURNRIGHT, TURNLEFT, BRAKE, CROUCH, RUN, RUNWAIT, RUNTURNRIGHT,
                           RUNTURNLEFT, RUNEND});
}

// These would cut a running fade short, so they wait for it. `CROUCH`, `OLLIE` and `RANDING` are
// not listed and answer at once.
bool WaitsForFade(State state) {
    return IsOneOf(state, {DEFAULT, FAKIE, PUSH, TURNRIGHT, TURNLEFT, AIR, BRAKE, RUNTURNRIGHT, RUNTURNLEFT});
}

}  // namespace

std::string_view StateName(State state) {
    // The enumerator's value is the index, so a new state needs its name at the same place in the
    // table.
    return kStateNames[static_cast<int>(state)];
}

void SkaterState::Init() {
    Sk = object().getInParent<Skater>();
    Anm = object().get<AnimationPlayer>();
}

void SkaterState::ToState(State next, bool isForced) {
    if (next == state || !Sk || isLimp_) return;
    // Mirrored before the guards, so that they judge the state that would really be entered.
    next = mirroredInFakie(next);
    if (!isForced && !allows(next)) return;
    if (state == GRIND && next != OLLIE) Sk->SoundPut("railto", 0.01f);
    // Stands outside `allows`, so that even a forced request can't bring these states onto a surf
    // board.
    if (isRefusedOnSurfBoard(next)) return;

    // Clip and sound are chosen while `state` is still the old one: `stance()` tests it for
    // `RUNEND`, so a rider coming out of a run idles lower.
    if (const std::optional<ClipStart> clip = clipFor(next)) startClip(*clip);
    if (next == OLLIE) releaseTrickClip();
    playEntrySound(next);
    state = next;
}

void SkaterState::ToDefault() {
    if (!isIn(PUSH, TURNRIGHT, TURNLEFT, BRAKE, GRIND, RUNWAIT, RUNEND)) return;
    // In the `GACHA` camera mode a player's state is left alone. The camera isn't consulted for
    // bots.
    if (Sk->IsAi || Sk->cameraController->mode != CameraController::ModeCamera::GACHA) ToState(IDLE);
}

State SkaterState::mirroredInFakie(State next) const {
    if (!Sk->IsFakie) return next;
    switch (next) {
        case IDLE: return FAKIE;
        case TURNRIGHT: return TURNLEFT;
        case TURNLEFT: return TURNRIGHT;
        default: return next;
    }
}

bool SkaterState::allows(State next) const {
    if (!allowsFromCurrent(next)) return false;
    if (Sk->DisHigh > Skater::kGroundedHeight && NeedsGround(next)) return false;
    return !(isFading() && WaitsForFade(next) && !Sk->IsSurf && state != FAKIE);
}

bool SkaterState::allowsFromCurrent(State next) const {
    // Listed before the switch because it overrides every rule there: a grind can end in these
    // three states and, unforced, in no other.
    if (state == GRIND) return IsOneOf(next, {IDLE, AIR, OLLIE});
    switch (next) {
        case PUSH:
        case BRAKE: return !isIn(CROUCH, OLLIE, RANDING, RUNEND);
        case RANDING: return isIn(AIR, OLLIE, RUNJUMP);
        case TURNRIGHT: return isIn(IDLE, FAKIE, PUSH, TURNLEFT, BRAKE);
        case TURNLEFT: return isIn(IDLE, FAKIE, PUSH, TURNRIGHT, BRAKE);
        case CROUCH: return !isIn(TAILMANUAL, NOSEMANUAL);
        case RUN: return isIn(IDLE, PUSH, TURNRIGHT, TURNLEFT) || Sk->skrun->OnRun;
        default: return true;
    }
}

bool SkaterState::isRefusedOnSurfBoard(State next) const {
    if (!Sk->IsSurf) return false;
    if (next == FAKIE) LogInfo("Error - Surf Fakie");
    if (next == TAILMANUAL) LogInfo("Error - Surf Manual");
    if (next == NOSEMANUAL) LogInfo("Error - Surf NoseManual");
    // `PUSH` and `BRAKE` are refused without a log line, as `brake()` asks for `BRAKE` on a surf
    // board in normal play.
    return IsOneOf(next, {FAKIE, TAILMANUAL, NOSEMANUAL, PUSH, BRAKE});
}

void SkaterState::ToRagdoll(bool isLimp, Vec3 velocity) {
    // Stores the new mode and compares it with the old in one step, so a repeated call can't
    // overwrite the remembered bones with fallen ones.
    if (!Anm || std::exchange(isLimp_, isLimp) == isLimp) return;
    if (isLimp) {
        Anm->setEnabled(false);
        // Has to run before the loop frees the bodies, while they still hold the pose to return
        // to.
        rememberBones();
    }
    for (std::size_t i = 0; i < rgdRigis.size(); ++i) {
        Rigidbody& bone = *rgdRigis[i];
        bone.useGravity = isLimp;
        bone.setKinematic(!isLimp);
        // The colliders and remembered poses share the index of `rgdRigis`, so the three lists
        // must match in order and length.
        rgdCols[i]->setEnabled(isLimp);
        if (!isLimp) bone.transform().setLocalPose(bonesBeforeFall_[i].position, bonesBeforeFall_[i].rotation);
        bone.setVelocity(velocity);
        bone.setAngularVelocity({});
    }
    if (!isLimp) {
        Anm->setEnabled(true);
        toPlayImmediate("IdleLow");
    }
    // Set directly, with no guards and no clip from `clipFor`; recovery has already started its
    // own clip above.
    state = isLimp ? FALLOVER : IDLE;
}

void SkaterState::rememberBones() {
    bonesBeforeFall_.clear();
    for (const Ref<Rigidbody>& bone : rgdRigis) {
        bonesBeforeFall_.push_back({bone->transform().localPosition(), bone->transform().localRotation()});
    }
}

Vec3 SkaterState::GetHipPosition() const {
    // Needs at least one body in the list.
    return rgdRigis.front()->transform().position();
}

}  // namespace velmora
