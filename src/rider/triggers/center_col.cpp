/*
 * Decides what happens when something enters the trigger round a rider's centre. Scenery goes to
 * `TouchBalance()`, and another rider outside battle gives a plain push. In battle,
 * `bumpInBattle()` picks a comparison, `settle()` and `fly()` carry out its physical result, and
 * `ShowBump()` reports it to a human player. A bump is judged from the own rider's side only; a
 * local opponent gets its share from its own trigger.
 */
#include "rider/triggers/center_col.h"

#include "battle/battle_manager.h"
#include "battle/third_person_network.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"
#include "platform/text/texts.h"
#include "rider/camera/camera_controller.h"
#include "rider/skater.h"
#include "rider/skater_score.h"
#include "rider/skater_state.h"
#include "rider/surfaces.h"
#include "state/db.h"
#include "state/store/z_conversion_extensions.h"

namespace velmora {
namespace {

// The push adds a level unit vector and an upward one, so it leaves at 45 degrees.
constexpr float kPlainBumpForce = 5000;
constexpr float kPointsPerGap = 100;
constexpr float kWidestGap = 9;
constexpr float kFlyJolt = 2;
constexpr float kFlyForce = 15000;
constexpr float kFlyForcePerGap = 2000;
constexpr float kThrowDistance = 5;
constexpr float kThrowHoldSeconds = 0.2f;

/// One side of the bump pop-up.
struct Claim {
    std::string title;
    std::string number;
};

/// Any difference in points counts as at least 1.
int TrickGap(int ownPoints, int otherPoints) {
    // Own 200 against 520 gives 3, and a deficit of 2000 gives 9, not 20. Only deficits are
    // capped, since only they become a throwing force.
    const float gap = std::min(static_cast<float>(otherPoints - ownPoints) / kPointsPerGap, kWidestGap);
    return roundToInt(gap == 0 ? 0 : std::copysign(std::max(std::abs(gap), 1.0f), gap));
}

Claim ScoredTrick(const Skater& rider) {
    // Needs a trick in `TrickInfoOnAir`; `compareTricks()` is reached only when both riders have
    // one.
    const std::string& name = rider.TrickInfoOnAir->Name;
    return {rider.skst->IsGrind() ? "GRIND - " + name : name, std::to_string(rider.GetScoreOnAir())};
}

Claim TrickOrNone(const Skater& rider) {
    if (!rider.TrickInfoOnAir) return {tr("rider.noTrick"), ""};
    return {rider.TrickInfoOnAir->Name, std::to_string(rider.TrickInfoOnAir->Score)};
}

void ShowBump(const Skater& rider, const Claim& own, const Claim& other, int result) {
    // A `result` above 0 is a win for the own rider, the reverse of the sign of the gap in
    // `settle()`.
    if (!rider.IsAi) rider.battleManager->Bump(own.title, own.number, other.title, other.number, result);
}

}  // namespace

void CenterCol::onTriggerEnter(Collider& other) {
    if (skater->IsOtherPeer || IsTrampoline(other.object())) return;
    const GameObject* owner = other.object().parent();
    if (!owner || !owner->hasTag(kRiderTag)) {
        skater->TouchBalance();
        return;
    }
    if (!InBattle()) {
        // Any rider pushes, whether or not it has been listed yet.
        if (skater->skst->state != SkaterState::State::POSE) {
            skater->Rigi->addForce((awayFrom(*owner) + kUp) * kPlainBumpForce);
        }
        return;
    }
    // A rider that is not listed yet yields no opponent, and the bump has no effect.
    if (const Ref<Skater> opponent = DB::instance().GetSkater(*owner)) bumpInBattle(*opponent);
}

void CenterCol::bumpInBattle(Skater& opponent) {
    if (skater->TrickInfoOnAir && opponent.TrickInfoOnAir) {
        compareTricks(opponent);
    } else if (skater->TrickInfoOnAir) {
        ShowBump(*skater, TrickOrNone(*skater), TrickOrNone(opponent), 1);
        effImpact->play();
    } else if (opponent.TrickInfoOnAir) {
        ShowBump(*skater, TrickOrNone(*skater), TrickOrNone(opponent), -1);
        // Having no trick against any trick counts as the smallest loss, strength 1.
        fly(opponent, 1);
    } else {
        compareRanks(opponent);
    }
}

void CenterCol::compareTricks(Skater& opponent) {
    const int gap = TrickGap(skater->GetScoreOnAir(), opponent.GetScoreOnAir());
    if (gap == 0) {
        compareRanks(opponent);
        return;
    }
    settle(opponent, gap);
    ShowBump(*skater, ScoredTrick(*skater), ScoredTrick(opponent), -gap);
}

void CenterCol::compareRanks(Skater& opponent) {
    // Places mean nothing until one of the two has scored.
    if (skater->score->TotalScoreBattle <= 0 && opponent.score->TotalScoreBattle <= 0) return;
    const std::optional<int> own = ParseInt(skater->txmRank->text);
    if (!own) return;
    // An unreadable place counts as equal to the own one, which gives a gap of 0: nobody is
    // thrown, but the bump is still shown.
    const int other = ParseInt(opponent.txmRank->text).value_or(*own);
    // The larger number is the worse place: third against first gives a gap of 2, and the own
    // rider flies.
    settle(opponent, *own - other);
    ShowBump(*skater, {"Rank", std::to_string(*own)}, {"Rank", std::to_string(other)}, other - *own);
}

void CenterCol::settle(Skater& opponent, int gap) {
    if (gap > 0) fly(opponent, gap);
    if (gap >= 0) return;
    effImpact->play();
    if (!opponent.IsOtherPeer) return;
    // Its owner throws it too, but that news is still on its way.
    opponent.Tra->translate(kUp - awayFrom(opponent.object()) * kThrowDistance);
    opponent.thirdPersonNetwork->WaitSync(kThrowHoldSeconds);
}

void CenterCol::fly(const Skater& opponent, int strength) {
    const Vec3 away = awayFrom(opponent.object());
    skater->Tra->translate(away * kFlyJolt);
    // The level part grows with the loss, from 17000 at strength 1 to 33000 at 9; the lift stays
    // at 15000.
    skater->Rigi->addForce(away * (kFlyForcePerGap * static_cast<float>(strength) + kFlyForce) + kUp * kFlyForce);
    if (!skater->IsAi) skater->cameraController->Bump();
}

Vec3 CenterCol::awayFrom(const GameObject& other) const {
    return normalized(horizontal(transform().position() - other.transform().position()));
}

}  // namespace velmora
