#include "rider/score_watch.h"

#include <fmt/format.h>

#include "platform/physics/physics.h"
#include "platform/rooms/room_view.h"
#include "rider/skater.h"
#include "rider/skater_score.h"
#include "state/db.h"

namespace velmora {
namespace {

/// The ray down starts a little above the wheels, which rest on the ground.
constexpr float kRayStartHeight = 1;
constexpr float kRayLength = 60;
/// Wheels may sink a little into what carries them; anything higher over them is overhead.
constexpr float kHighestUnderWheels = 0.1f;

bool IsGrindClip(std::string_view clip) {
    return clip.starts_with("Grind") || clip == "SurfGrind";
}

double Now() {
    return app().time().real;
}

}  // namespace

ScoreWatch::ScoreWatch(TrickLimits limits) : bound_(DB::instance().dbTrick, limits) {}

// The poses as they come, before the copy eases towards them: easing would smear a jump, and a copy that was put
// somewhere else would seem to race there.
void ScoreWatch::awake() {
    skater_ = object().require<Skater>();
    RoomView& view = object().require<RoomView>();
    view.readPose = [self = Ref<ScoreWatch>(this), easing = std::move(view.readPose)](const RoomPose& pose) {
        if (easing) easing(pose);
        if (self) self->observe(pose);
    };
}

void ScoreWatch::takeOff(int trickId, int points) {
    bound_.takeOff(Now(), trickId, points);
}

void ScoreWatch::playClip(std::string_view clip) {
    if (IsGrindClip(clip)) bound_.grind(Now());
}

void ScoreWatch::claim(float total) {
    if (!forged_) judge(bound_.claim(Now(), total));
}

// Only what is solid carries a rider: a ray through a rail's trigger goes on to the ground under it, and one that
// starts under a table's top or a mat goes on to what lies under the wheels.
float ScoreWatch::heightAt(Vec3 position) const {
    const Vec3 start = position + kUp * kRayStartHeight;
    for (const RaycastHit& hit : app().service<Physics>().raycastAll(start, -kUp, kRayLength, &object())) {
        const bool overhead = hit.point.y > position.y + kHighestUnderWheels;
        if (hit.collider && hit.collider->role() == Collider::Role::Solid && !overhead) {
            return hit.distance - kRayStartHeight;
        }
    }
    return kRayLength;
}

void ScoreWatch::observe(const RoomPose& pose) {
    if (forged_ || !skater_->IsOtherPeer) return;
    bound_.observe(Now(), pose.position, pose.rotation, heightAt(pose.position));
}

// A copy that has become a bot simulated here reports nothing any more.
void ScoreWatch::update() {
    if (forged_ || !skater_->IsOtherPeer) return;
    if (!racing_ && skater_->score->OnBattle) {
        racing_ = true;
        bound_.startRace(Now());
    }
    judge(bound_.recheck(Now()));
}

void ScoreWatch::judge(ScoreBound::Verdict verdict) {
    SkaterScore& score = *skater_->score;
    if (verdict == ScoreBound::Verdict::Shown) {
        if (score.TotalScoreBattle != bound_.shown()) score.ReceivePeerScore(bound_.shown());
    } else if (verdict == ScoreBound::Verdict::Forged) {
        forged_ = true;
        LogWarning(fmt::format("Dropped {} from the battle's ranking: a total of {} where its landings score {}",
                               skater_->UserName, bound_.claimed(), bound_.allowance()));
        score.ReceivePeerScore(0);
    }
}

}  // namespace velmora
