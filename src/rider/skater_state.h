#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/quat.h"
#include "platform/scene/component.h"

namespace velmora {

class AnimationPlayer;
class Collider;
class Rigidbody;
class Skater;

/// A rider's state machine, on its person model: decides which changes of state are allowed, starts each state's clip
/// and sound, and switches between animation and ragdoll. On a model without a rider it ignores every request.
class SkaterState : public Component {
public:
    enum class State {
        DEFAULT,
        IDLE,
        FAKIE,
        PUSH,
        TURNRIGHT,
        TURNLEFT,
        AIR,
        BRAKE,
        CROUCH,
        OLLIE,
        RANDING,
        GRIND,
        FALLOVER,
        RUN,
        RUNWAIT,
        RUNTURNRIGHT,
        RUNTURNLEFT,
        RUNRANDING,
        RUNJUMP,
        RUNEND,
        POSE,
        SURFIN,
        SURFOUT,
        TAILMANUAL,
        NOSEMANUAL,
    };

    /// Finds the rider above the model and the animation player on it.
    void Init();

    /// Asks for a state. Unless forced, a request that the guards refuse changes nothing; while limp, none does.
    void ToState(State next, bool isForced = false);
    /// Back to `IDLE` from a state that lasts only while the stick is held.
    void ToDefault();

    template <class... States>
    bool isIn(States... states) const {
        return ((state == states) || ...);
    }
    bool isAirborne() const { return isIn(State::OLLIE, State::AIR); }

    /// Starts a clip, at once when `fade` is 0, here and on the rider's copies.
    void toCrossFade(std::string_view name, float fade);
    /// An unknown name changes nothing.
    void toPlayImmediate(std::string_view name);
    bool hasClip(std::string_view name) const;
    void ToSpinMotion();
    void SetTrickSpeed(float speed);
    /// How far the clip started last has run, 1 being its end; 0.5 during a spin clip.
    float GetClipTime() const;
    /// Freezes or releases the menu pose.
    void StopForCapture(bool isStop);
    /// Whether a grind clip plays, which a remote copy knows too.
    bool IsGrind() const;

    /// A switch to the mode already in force is ignored.
    void ToRagdoll(bool isLimp, Vec3 velocity);
    Vec3 GetHipPosition() const;

    void update() override;

    State state = State::DEFAULT;
    std::string TrickName = "Ollie";
    std::string GrindName = "Grind";
    float VelRandY = 0;  ///< The vertical speed at the last touch-down.

    /// Set on the model: the ragdoll's bodies, the hip first, and their colliders in the same order.
    std::vector<Ref<Rigidbody>> rgdRigis;
    std::vector<Ref<Collider>> rgdCols;

private:
    /// How low the rider stands: the faster, the lower. It indexes the tables of clips.
    enum Stance : std::size_t { kHigh, kMiddle, kLow };

    struct ClipStart {
        std::string_view name;
        float fade = 0;
        bool rewind = false;
    };

    struct BonePose {
        Vec3 position;
        Quat rotation;
    };

    State mirroredInFakie(State next) const;
    bool allows(State next) const;
    bool allowsFromCurrent(State next) const;
    bool isRefusedOnSurfBoard(State next) const;
    void rememberBones();

    std::optional<ClipStart> clipFor(State next) const;
    std::optional<ClipStart> turnClip(bool toRight) const;
    Stance stance() const;
    bool isPitched() const;
    bool isFading() const;
    bool brakesBySliding() const;
    void startClip(const ClipStart& clip);
    void playEntrySound(State next) const;
    void releaseTrickClip();
    void followSpeedWithIdleClip();
    std::optional<std::string_view> playingSpinClip() const;

    Ref<Skater> Sk;
    Ref<AnimationPlayer> Anm;
    float timeFade = 0;
    std::string nextCurrentClip;
    /// Where the bones were when the ragdoll started.
    std::vector<BonePose> bonesBeforeFall_;
    bool isLimp_ = false;
};

/// The enumerator's own name: "IDLE", "OLLIE"...
std::string_view StateName(SkaterState::State state);

}  // namespace velmora
