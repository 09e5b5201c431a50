#include "rider/score_bound.h"

#include <algorithm>
#include <cmath>

#include "battle/bot_roster.h"
#include "platform/physics/physics.h"
#include "rider/skater_score.h"
#include "state/db_trick.h"

namespace velmora {
namespace {

/// The best bot's class, whose level and factor no player's trick out-scores.
constexpr std::string_view kBestBotLetter = "S";

/// The richest grind at level 1: grinds gain no levels, since they never enter the trick queue.
constexpr float kRichestGrindPoints = 400;

/// A rider that flies through a rail's trigger scores the grind even when it never slides on it, and so never
/// plays a grind's clip.
constexpr int kUnseenGrinds = 1;

/// The spin total weighs a flip's degree 1.5 times until the total passes 540, and 3 times after; a spin's weighs
/// less.
constexpr float kFlipWeight = 1.5f;
constexpr float kFirstFlipTotal = 540;
/// The fastest that the rules turn a rider: a side spin at full strength (420 degrees a second times 1.4) together
/// with a flip at full strength (420 times 1.15 in manual selection). Over a gap between poses longer than
/// `kLongestPoseGap` the turn seen could have wrapped round, so the fastest turn is taken for it.
constexpr float kFastestTurn = 420 * 1.4f + 420 * 1.15f;
constexpr double kLongestPoseGap = 0.25;

/// Speeds are taken over spans of poses at least this long, which network jitter cannot shorten much.
constexpr double kShortestSpeedSpan = 0.15;
/// How much later or sooner than it was sent a pose may come, and how far a pose may stand off the path between
/// two others: what the poses show is held to the physics within these.
constexpr double kPoseJitter = 0.1;
constexpr float kPoseSlack = 1;
/// A jump that went into a grind may take off once more from the rail; further take-offs count for nothing.
constexpr std::size_t kTakeOffsHeld = 2;
/// The shortest that a jump from level ground stays in the air, with the button held least: landings come no more
/// often than that on the whole, though a few may come closer, onto a step or under a table's top.
constexpr double kShortestJump = 0.9;
/// The poses before and after the first trick's call that show its speed.
constexpr double kEntrySpeedWindow = 0.35;
/// The poses before leaving the ground that may still belong to the jump: its take-off and entry speed.
constexpr double kTakeOffSeconds = 0.5;
/// Landings this long before the race began may already count in the owner's race, whose clock runs ahead.
constexpr double kRaceLead = 2;
/// Totals are summed in single precision on the owner and here in a different order.
constexpr float kRoundingShare = 1e-4f;

}  // namespace

TrickLimits TrickLimits::OfBot(std::string_view battleClass) {
    const auto classNumber = static_cast<int>(kClassLetters.find(battleClass));
    return {.highestLevel = DBTrick::HighestBotLevel(classNumber),
            .highestFactor = SkaterScore::highestRatioByBotClass(battleClass)};
}

TrickLimits TrickLimits::OfPlayer() {
    const TrickLimits best = OfBot(kBestBotLetter);
    // The level at which a player's trick scores what the best bot's does at its highest level and factor.
    const auto level = static_cast<int>(best.highestFactor * static_cast<float>(best.highestLevel + 9)) - 9;
    return {.highestLevel = level, .highestFactor = 1};
}

void ScoreBound::takeOff(double now, int trickId, int points) {
    const int highest = tricks_.GetScoreByLv(trickId, limits_.highestLevel);
    takeOffs_.push_back({now, static_cast<float>(std::clamp(points + 1, 0, highest)) * limits_.highestFactor});
    std::ranges::sort(takeOffs_, std::greater{}, &Credit::points);
    if (takeOffs_.size() > kTakeOffsHeld) takeOffs_.pop_back();
    noteFirstTrick(now);
}

void ScoreBound::grind(double now) {
    ++grinds_;
    noteFirstTrick(now);
}

void ScoreBound::noteFirstTrick(double now) {
    if (!firstTrickAt_) firstTrickAt_ = now;
}

void ScoreBound::observe(double now, Vec3 position, Quat rotation, float height) {
    const Sample pose{now, position, rotation, false};
    if (movedTooFast(now, position)) return putSomewhere(pose, height);
    while (!recentPoses_.empty() && recentPoses_.front().time < now - kTakeOffSeconds) recentPoses_.pop_front();
    recentPoses_.push_back(pose);

    const bool wasAirborne = airborne_;
    if (!airborne_ && height > kAirborneHeight) {
        airborne_ = true;
        leftGround_ = flight_.empty() ? pose : flight_.back();
        apex_.reset();
    } else if (airborne_ && height < kGroundedHeight) {
        airborne_ = false;
    }
    if (airborne_ && (!apex_ || position.y > apex_->position.y)) apex_ = pose;
    if (leftGround_ && fliesAgainstGravity(now, position)) broken_ = true;
    flight_.push_back({now, position, rotation, airborne_});
    if (wasAirborne && !airborne_) {
        land(now, position);
        endFlight();
    }
    if (!airborne_ && !firstTrickAt_) forgetOldSamples(now);
}

// Against the latest pose that came at least a speed span before, so that poses sent ever closer together gain
// nothing, and against the one just before.
bool ScoreBound::movedTooFast(double now, Vec3 position) const {
    const auto tooFar = [&](const Sample& before) {
        const auto seconds = static_cast<float>(now - before.time + kPoseJitter);
        return distance(before.position, position) > kTopSpeed * seconds + kPoseSlack;
    };
    if (recentPoses_.empty()) return false;
    if (tooFar(recentPoses_.back())) return true;
    const auto earlier = std::ranges::find_if(recentPoses_.rbegin(), recentPoses_.rend(), [&](const Sample& before) {
        return before.time <= now - kShortestSpeedSpan;
    });
    return earlier != recentPoses_.rend() && tooFar(*earlier);
}

// Once off the ground a rider rises no faster than it can leave it, slowing by gravity; from the top of its flight
// it falls no faster than gravity lets it. (On the way up a copy may still ride a ramp's face, which carries it.)
bool ScoreBound::fliesAgainstGravity(double now, Vec3 position) const {
    const auto fall = [](double seconds) {
        const auto span = static_cast<float>(std::max(seconds, 0.0) + kPoseJitter);
        return Physics::kGravity * span * span / 2 + kPoseSlack;
    };
    const auto rising =
        static_cast<float>(std::min(now - leftGround_->time + kPoseJitter, double{kFastestRise / Physics::kGravity}));
    const float highest = kFastestRise * rising - Physics::kGravity * rising * rising / 2 + kPoseSlack;
    if (position.y - leftGround_->position.y > highest) return true;
    if (!apex_ || apex_->time >= now) return false;
    // A copy that never rose above where it left the ground may have left it falling, down a slope at its top
    // speed; one that was put somewhere starts at rest.
    if (!putInTheAir_ && apex_->position.y <= leftGround_->position.y + kPoseSlack) {
        const auto seconds = static_cast<float>(now - leftGround_->time + kPoseJitter);
        return leftGround_->position.y - position.y > kTopSpeed * seconds + fall(now - leftGround_->time);
    }
    return apex_->position.y - position.y > fall(now - apex_->time);
}

// A copy that moved as no rider is carried was put there: a new flight starts there, at rest, and what the poses
// showed before counts for nothing. Its take-offs stay: the start of the race puts riders in their places with the
// jump that they are in, and a jump announced after the put would count as much.
void ScoreBound::putSomewhere(const Sample& pose, float height) {
    grinds_ = 0;
    firstTrickAt_.reset();
    flight_.clear();
    recentPoses_.assign(1, pose);
    endFlight();
    airborne_ = height > kAirborneHeight;
    if (airborne_) {
        leftGround_ = pose;
        apex_ = pose;
        putInTheAir_ = true;
    }
    flight_.push_back({pose.time, pose.position, pose.rotation, airborne_});
}

void ScoreBound::endFlight() {
    broken_ = false;
    putInTheAir_ = false;
    leftGround_.reset();
    apex_.reset();
}

void ScoreBound::forgetOldSamples(double now) {
    while (flight_.size() > 1 && flight_.front().time < now - kTakeOffSeconds) flight_.pop_front();
}

// The degrees turned in the air, all weighed as flips.
float ScoreBound::spinSeen() const {
    float turned = 0;
    double inAir = 0;
    for (std::size_t i = 1; i < flight_.size(); ++i) {
        const Sample& before = flight_[i - 1];
        const Sample& after = flight_[i];
        if (!before.airborne && !after.airborne) continue;
        const double seconds = after.time - before.time;
        inAir += seconds;
        turned += seconds > kLongestPoseGap ? kFastestTurn * static_cast<float>(seconds)
                                            : angleBetween(before.rotation, after.rotation);
    }
    // However the poses crowd together, a rider turns no faster than the rules turn it.
    turned = std::min(turned, kFastestTurn * static_cast<float>(inAir + kPoseJitter));
    const float firstFlips = kFirstFlipTotal / kFlipWeight;
    return turned <= firstFlips ? turned * kFlipWeight : kFirstFlipTotal + (turned - firstFlips) * 2 * kFlipWeight;
}

// The fastest that the copy went around its first trick, or in the whole flight when no pose came near it.
float ScoreBound::entrySpeed() const {
    float fastest = 0;
    for (std::size_t last = 1; last < flight_.size(); ++last) {
        const Sample& to = flight_[last];
        const bool nearFirstTrick = firstTrickAt_ && std::abs(to.time - *firstTrickAt_) <= kEntrySpeedWindow;
        if (firstTrickAt_ && !nearFirstTrick) continue;
        std::size_t first = last - 1;
        while (first > 0 && to.time - flight_[first].time < kShortestSpeedSpan) --first;
        const auto seconds = static_cast<float>(to.time - flight_[first].time);
        const float speed = seconds > 0 ? distance(flight_[first].position, to.position) / seconds : 0;
        fastest = std::max(fastest, std::min(speed, kTopSpeed));
    }
    return fastest;
}

float ScoreBound::flightFactor(Vec3 landing) const {
    SkaterScore::Flight flight{.spin = spinSeen(), .entrySpeed = entrySpeed()};
    float low = landing.y;
    float high = landing.y;
    for (const Sample& sample : flight_) {
        flight.distance = std::max(flight.distance, distance(sample.position, landing));
        low = std::min(low, sample.position.y);
        high = std::max(high, sample.position.y);
    }
    flight.heightRange = high - low;
    return SkaterScore::MostLandingFactor(flight);
}

void ScoreBound::land(double now, Vec3 position) {
    jumpsDue_ = std::min(jumpsDue_ + (now - lastLanding_) / kShortestJump, kJumpsAtOnce);
    lastLanding_ = now;
    // The richest take-off, and a second one off a rail, as many as jumps could have come since; what is left
    // belongs to the next jump.
    auto held = std::min(takeOffs_.size(), grinds_ > 0 ? kTakeOffsHeld : std::size_t{1});
    held = std::min(held, static_cast<std::size_t>(jumpsDue_));
    jumpsDue_ -= static_cast<double>(held);
    // A rider that flies through a rail's trigger without sliding on it is taking a jump or leaving a rail.
    const int unseenGrinds = held > 0 || grinds_ > 0 ? kUnseenGrinds : 0;
    float grindPoints = 0;
    for (int grind = 1; grind <= grinds_ + unseenGrinds; ++grind) {
        grindPoints += kRichestGrindPoints * limits_.highestFactor / static_cast<float>(grind);
    }
    float trickPoints = 0;
    for (std::size_t i = 0; i < held; ++i) trickPoints += takeOffs_[i].points;
    takeOffs_.erase(takeOffs_.begin(), takeOffs_.begin() + static_cast<std::ptrdiff_t>(held));
    const float points = broken_ ? 0 : (trickPoints + grindPoints) * flightFactor(position);
    grinds_ = 0;
    firstTrickAt_.reset();
    forgetOldSamples(now);
    if (racing_) {
        allowance_ += points;
    } else {
        std::erase_if(recent_, [&](const Credit& credit) { return credit.time < now - kRaceLead; });
        recent_.push_back({now, points});
    }
}

void ScoreBound::startRace(double now) {
    racing_ = true;
    shown_ = 0;
    allowance_ = 0;
    for (const Credit& credit : recent_) {
        if (credit.time >= now - kRaceLead) allowance_ += credit.points;
    }
    recent_.clear();
}

ScoreBound::Verdict ScoreBound::claim(double now, float total) {
    claimed_ = total;
    if (!std::isfinite(total)) return Verdict::Forged;
    // A total that falls scores nothing; a new master's bot may start from a total that its copy showed last.
    if (total <= shown_) return waiting_ ? Verdict::Waiting : Verdict::Shown;
    if (!waiting_) waiting_ = Wait{now, total};
    waiting_->total = total;
    return recheck(now);
}

ScoreBound::Verdict ScoreBound::recheck(double now) {
    if (!waiting_) return Verdict::Shown;
    if (waiting_->total <= allowance_ * (1 + kRoundingShare)) {
        shown_ = waiting_->total;
        waiting_.reset();
        return Verdict::Shown;
    }
    return now - waiting_->since > kPatience ? Verdict::Forged : Verdict::Waiting;
}

}  // namespace velmora
