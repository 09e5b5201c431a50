/*
 * Gathers a jump's worth in the air and pays it out at the landing. The first `SetTrick` starts
 * the measuring; later tricks, `SetSpin` and `update` add points, spin and the range of heights.
 * `EndTrick` notes whether the landing may be smooth, and `PutScore` applies the bonus and adds
 * the result to the ride, battle and mission sums. `PutScore` does not clear the jump, so `Reset`
 * has to come before the next one is counted. Bots outside a battle are turned away by `scores`.
 */
#include "rider/skater_score.h"

#include <algorithm>

#include "battle/battle_manager.h"
#include "battle/bots/skater_ai.h"
#include "flow/ui_skate.h"
#include "platform/physics/rigidbody.h"
#include "rider/skater.h"
#include "rider/skater_grind.h"
#include "rider/skater_state.h"
#include "rider/step_math.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr int kCountOfGrind = 4;

// What adds 1 to the landing bonus.
constexpr float kSpinPerBonus = 7000;
constexpr float kSpeedPerBonus = 20;
constexpr float kDistancePerBonus = 200;
constexpr float kHeightPerBonus = 5;

constexpr float kFlipWeight = 1.5f;
// In weighted degrees, like the sum it is compared with: 360 * 1.5 = 540.
constexpr float kFirstFlipTotal = 360 * kFlipWeight;
constexpr float kSecondSpinTotal = 720;

constexpr float kSmoothFactor = 1.2f;
constexpr float kWidestSmoothSlip = 30;

struct ClassFactor {
    std::string_view battleClass;
    float lowest;
    float highest;
};

constexpr ClassFactor kClassFactors[] = {
    {"G", 0.1f, 0.25f}, {"F", 0.1f, 1.1f}, {"E", 1, 1.7f},    {"D", 0.7f, 1.9f},
    {"C", 1.7f, 2.2f},  {"B", 2.1f, 2.5f}, {"A", 2.7f, 2.7f}, {"S", 2.5f, 3.2f},
};

/// Null for an unknown class.
const ClassFactor* FactorOfClass(std::string_view battleClass) {
    const auto* found = std::ranges::find(kClassFactors, battleClass, &ClassFactor::battleClass);
    return found == std::ranges::end(kClassFactors) ? nullptr : found;
}

}  // namespace

void SkaterScore::Init() {
    skater = object().require<Skater>();
}

bool SkaterScore::scores() const {
    return !skater->IsAi || OnBattle;
}

float SkaterScore::getRatioByBotClass(std::string_view battleClass) {
    const ClassFactor* factor = FactorOfClass(battleClass);
    return factor ? app().random().real(factor->lowest, factor->highest) : 1;
}

float SkaterScore::highestRatioByBotClass(std::string_view battleClass) {
    const ClassFactor* factor = FactorOfClass(battleClass);
    return factor ? factor->highest : 1;
}

void SkaterScore::SetTrick(const TrickInfo& trick, float repeatRatio, int botLevel) {
    if (!scores()) return;
    // Only the first trick sets the start, so a chain of tricks is measured from its first
    // take-off.
    if (!std::exchange(onCount, true)) startMeasuring();
    // Drawn once and kept through `Reset`, so a bot stays equally good in all its jumps.
    if (skater->IsAi && myRatio == 0) myRatio = getRatioByBotClass(skater->skai->botInfo.Class);

    const DBTrick& tricks = DB::instance().dbTrick;
    float points = skater->IsAi ? myRatio * static_cast<float>(tricks.GetScoreByLv(trick.ID, botLevel))
                                : repeatRatio * static_cast<float>(tricks.GetScore(trick.ID));
    if (trick.Type == TrickInfo::TrickType::GRIND) {
        Points += kCountOfGrind;
        // Each further grind in a jump is worth less: three grinds of 120 points add 120, 60 and
        // 40.
        points /= static_cast<float>(++cntGrind);
    }
    CurrentScore += points;
}

void SkaterScore::startMeasuring() {
    posCountStart = transform().position();
    entrySpeed = skater->speed();
    highAir = lowAir = posCountStart.y;
}

// Beyond the first flip, or the second spin, every degree counts double.
void SkaterScore::SetSpin(float degrees, bool isFlip) {
    if (!scores()) return;
    // Flips and spins share one sum, and the rate is chosen before the degrees are added. From
    // 500, a flip of 100 degrees adds 150; from the resulting 650, the next adds 300.
    if (isFlip) {
        spin += std::abs(degrees) * (spin > kFirstFlipTotal ? 2 * kFlipWeight : kFlipWeight);
    } else {
        spin += std::abs(degrees) * (spin > kSecondSpinTotal ? 2.0f : 1.0f);
    }
}

void SkaterScore::update() {
    if (!onCount) return;
    const float height = transform().position().y;
    highAir = std::max(highAir, height);
    lowAir = std::min(lowAir, height);
}

bool SkaterScore::isHeadingDown() const {
    // The direction is compared, not the speed: the rider must be heading about 3 degrees or more
    // below level.
    return normalized(skater->Rigi->velocity()).y < -0.05f;
}

void SkaterScore::EndTrick() {
    if (scores() && onCount) IsSmooth = isHeadingDown();
}

void SkaterScore::PutScore() {
    // A grind goes on with the same jump, so nothing is paid yet; a fall pays nothing.
    if (skater->grind->isGrinding() || skater->skst->state == SkaterState::State::FALLOVER || !scores()) return;
    // Has to precede the sums, because it changes `CurrentScore` itself.
    applyLandingBonus();
    ++Points;
    SumExScore += CurrentScore;
    if (OnBattle) {
        TotalScoreBattle += CurrentScore;
        skater->battleManager->ReList();
    }
    if (OnRecordMission) {
        // Rounded at each landing, so the record can differ slightly from the sum of the exact
        // scores.
        missionRecord += roundToInt(CurrentScore);
        skater->skeui->PutMissionRecord(missionRecord);
    }
}

// Scores are exact in single precision, so the order of these sums matters.
float SkaterScore::landingSum(const Flight& flight) {
    // Each part adds 1 to its share. Spin 700, speed 10, distance 20 and height 1 give 0.1 + 0.5 +
    // 0.1 + 0.2, plus 4, which is 4.9.
    return (flight.spin / kSpinPerBonus + 1) +
           ((flight.entrySpeed / kSpeedPerBonus + 1) + (flight.distance / kDistancePerBonus + 1) +
            (flight.heightRange / kHeightPerBonus + 1));
}

float SkaterScore::MostLandingFactor(const Flight& flight) {
    // Repeats the smooth case of `applyLandingBonus`, and the two must change together. A sum of
    // 4.9 gives 1.2 * 2 = 2.4.
    return kSmoothFactor * ((landingSum(flight) + 1.1f) - 4);
}

void SkaterScore::applyLandingBonus() {
    const float sum = landingSum({.spin = spin,
                                  .entrySpeed = entrySpeed,
                                  .distance = distance(posCountStart, transform().position()),
                                  .heightRange = highAir - lowAir});
    // Smooth needs all three: the note from `EndTrick`, a path that still leads down, and a board
    // within 30 degrees of the direction of travel.
    IsSmooth =
        IsSmooth && isHeadingDown() && SlipAngle(transform().forward(), skater->Rigi->velocity()) <= kWidestSmoothSlip;
    // A sum of 4.9 gives 1.9, or 2 for a smooth landing, which also gets the factor of 1.2.
    CurrentBonus = IsSmooth ? (sum + 1.1f) - 4 : sum - 3;
    if (IsSmooth) CurrentScore *= kSmoothFactor;
    CurrentScore *= CurrentBonus;
}

void SkaterScore::Reset() {
    CurrentScore = 0;
    onCount = false;
    cntGrind = 0;
    spin = 0;
    // The rider is missing until `Init` has run, and a reset before that must not read its
    // position.
    if (skater) startMeasuring();
}

void SkaterScore::clearRide() {
    Points = 0;
    SumExScore = 0;
}

void SkaterScore::SetSurfAir() {
    CurrentScore *= 0.1f;
}

void SkaterScore::StartAttackBattle() {
    OnBattle = true;
    TotalScoreBattle = 0;
}

void SkaterScore::EndAttack() {
    // The battle total stays readable until the next battle starts.
    OnBattle = false;
    Reset();
}

void SkaterScore::ReceivePeerScore(float total) {
    // The peer's total replaces the old one, so a lost message does no lasting harm.
    TotalScoreBattle = total;
    skater->battleManager->ReList();
}

void SkaterScore::StartRecord() {
    OnRecordMission = true;
    skater->skeui->PutMissionRecord(0);
}

int SkaterScore::FinishRecord() {
    OnRecordMission = false;
    skater->skeui->PutMissionRecord(-1);
    // Returns the record and zeroes it in one step; `StartRecord` relies on finding it at 0.
    return std::exchange(missionRecord, 0);
}

}  // namespace velmora
