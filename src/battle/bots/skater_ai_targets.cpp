/*
 * Chooses the obstacle that a bot heads for next and works out the points it steers by. On the
 * ground, GetTarget measures the obstacles that are low enough, shortens the list and hands one
 * choice to aimAtRail or aimAtRamp. In the air, GetTargetAir looks only for a rail that the
 * present flight can reach. Both leave their result in the same fields, with targetType telling
 * which plan they belong to, so a new choice overwrites the last one.
 */
#include <algorithm>

#include "battle/bots/skater_ai.h"
#include "park/jib_kinds.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "rider/skater.h"

namespace velmora {
namespace {

// How far above the bot a target may stand.
constexpr float kHighestRail = 1.7f;
constexpr float kHighestRamp = 1;

/// The shortlist takes the best-aligned obstacles: this many, and then more until one is far enough away.
constexpr std::size_t kShortlistSize = 11;
constexpr float kShortlistReach = 10;
// An entry at exactly this distance is still too near, as GetTarget asks for more.
constexpr float kShortestRunUp = 5;
constexpr float kWidestApproach = 80;

/// How far inside its ends a rail is met and left.
constexpr float kRailInset = 0.5f;
constexpr float kFlightSeconds = 1.7f;

/// Where a ramp's lip is at scale 1.
struct Lip {
    float along;
    float height;
};

Lip LipOf(int kind) {
    if (kind == 8) return {1.5f, 1.5f};
    if (kind == 9 || kind == 10) return {1.5f, 2};
    return {2, 1.5f};
}

// Takes a rail to be one unit long at scale 1, so a z scale of 6 gives 3.
float HalfLength(const Transform& rail) {
    return rail.localScale().z / 2;
}

}  // namespace

// Points into jibs, so it must not be kept once that list changes.
struct SkaterAI::Candidate {
    const Obstacle* obstacle;
    float misalignment;
    float distance;
    float angleIsFront;  ///< Below 90 when the bot comes from the side that the obstacle is ridden from.
};

// From the end that is nearer to the bot towards the far one.
Vec3 SkaterAI::directionAlong(const Transform& rail) const {
    // With the rail's middle at z 10 facing +z, a bot at z 0 gets a dot product of 10 and rides
    // forward; from z 20 it is -10 and the direction turns round.
    return dot(rail.position() - traPos, rail.forward()) > 0 ? rail.forward() : -rail.forward();
}

std::vector<SkaterAI::Candidate> SkaterAI::reachableObstacles() const {
    std::vector<Candidate> candidates;
    for (const Obstacle& obstacle : jibs) {
        const Transform* jib = obstacle.transform.get();
        // Only height above the bot rules an obstacle out; one far below it stays in the list.
        if (!jib || jib->position().y > traPos.y + (obstacle.isRail ? kHighestRail : kHighestRamp)) continue;
        const Vec3 direction = obstacle.isRail ? directionAlong(*jib) : jib->forward();
        // A rail is entered at its near end, half a length before its middle, and a ramp at its
        // own position.
        const Vec3 toEntry = jib->position() - direction * (obstacle.isRail ? HalfLength(*jib) : 0) - traPos;
        const float approach = angleBetween(direction, toEntry);
        // Compares how far the bot's heading and the obstacle's direction each turn from the line
        // to the entry: 30 and 10 degrees give 20. Below speed 1 all get 0, and the stable sort
        // then keeps the order of jibs.
        const float misalignment = skater->speed() < 1 ? 0 : std::abs(angleBetween(traFor, toEntry) - approach);
        candidates.push_back({&obstacle, misalignment, length(toEntry), approach});
    }
    return candidates;
}

void SkaterAI::shortlist(std::vector<Candidate>& candidates) {
    std::ranges::stable_sort(candidates, {}, &Candidate::misalignment);
    const auto far = std::ranges::find_if(candidates, [](const Candidate& c) { return c.distance >= kShortlistReach; });
    // If the first far obstacle has index 14, 15 are kept; if it has index 3, 11 are. The min
    // below stops resize from padding a shorter list with null obstacles.
    const std::size_t kept = std::max(kShortlistSize, static_cast<std::size_t>(far - candidates.begin()) + 1);
    candidates.resize(std::min(candidates.size(), kept));
    // GetTarget relies on this order: its search then finds the nearest fitting obstacle, and
    // back() is the farthest.
    std::ranges::stable_sort(candidates, {}, &Candidate::distance);
}

void SkaterAI::GetTarget() {
    std::vector<Candidate> candidates = reachableObstacles();
    if (candidates.empty()) {
        targetType = Plan::NOJIB;
        return;
    }
    shortlist(candidates);
    const auto fitting = std::ranges::find_if(candidates, [](const Candidate& candidate) {
        return candidate.distance > kShortestRunUp && candidate.angleIsFront < kWidestApproach;
    });
    // When nothing fits, the farthest of the shortlist is taken. The list cannot be empty here,
    // since GetTarget has already returned in that case.
    const Obstacle& chosen = *(fitting != candidates.end() ? *fitting : candidates.back()).obstacle;
    if (!chosen.isRail) {
        aimAtRamp(*chosen.transform);
        return;
    }
    // Must come before aimAtRail, which overwrites targetJib.
    if (targetJib == chosen.transform) flgResetApproach = true;
    aimAtRail(*chosen.transform, false);
}

void SkaterAI::GetTargetAir() {
    // While the bot still flies within about 26 degrees of straight up, the present plan stays
    // untouched.
    if (normalized(skater->Rigi->velocity()).y > 0.9f) return;
    randPosHoriz = grindEndPos = targetLipPos = {};
    targetType = Plan::NONE;
    if (!targetJib) return;
    // Takes the first rail in the order of jibs that can be landed on, not the nearest.
    const auto rail = std::ranges::find_if(jibs, [this](const Obstacle& obstacle) {
        return obstacle.isRail && obstacle.transform && canLandOn(*obstacle.transform);
    });
    if (rail != jibs.end()) aimAtRail(*rail->transform, true);
}

bool SkaterAI::canLandOn(const Transform& rail) const {
    const Vec3 direction = directionAlong(rail);
    const Vec3 toEntry = horizontal(rail.position() - direction * HalfLength(rail) - traPos);
    const float climb = rail.position().y - traPos.y;
    // Height costs reach: at a horizontal speed of 5, a rail 1 higher must be nearer than 9 - 2 =
    // 7, and one 1 lower nearer than 11.
    const float reach = 1.8f * length(skater->GetHorizVelocity()) - 2 * climb;
    return std::abs(climb) <= 2.5f && length(toEntry) < reach && angleBetween(traFor, toEntry) < 20 &&
           angleBetween(direction, toEntry) < 15;
}

void SkaterAI::aimAtRail(Transform& rail, bool onAir) {
    targetType = Plan::GRIND;
    targetJib = rail;
    targetJibPosition = rail.position();
    targetRh = targetJibPosition.y;
    jibFor = directionAlong(rail);
    // Comes last because it reads targetJib, targetJibPosition and jibFor.
    setGrindPosition(onAir);
}

void SkaterAI::setGrindPosition(bool onAir) {
    const float usable = HalfLength(*targetJib) - kRailInset;
    // In the air the bot meets the rail where 1.7 s of flight take it: 10 away at speed 4 leaves
    // 3.2 before the middle, while speed 7 gives -1.9, a point beyond it.
    const float beforeMiddle = onAir ? distance(traPos, targetJibPosition) - kFlightSeconds * skater->speed() : usable;
    randPosHoriz = horizontal(targetJibPosition) - jibFor * beforeMiddle;
    grindEndPos = targetJibPosition + jibFor * usable;
}

void SkaterAI::aimAtRamp(Transform& ramp) {
    const Vec3 scale = ramp.localScale();
    const Lip lip = LipOf(KindOf(ramp.object().name()));
    targetType = Plan::AIR;
    targetJib = ramp;
    // Bots keep to the right on a wide ramp.
    targetJibPosition = ramp.position() + ramp.right() * (scale.x > 2 ? 0.2f * scale.x : 0);
    jibFor = ramp.forward();
    // Clears the points of an earlier rail, which a ramp does not use.
    randPosHoriz = grindEndPos = {};
    jfo = lip.along;
    radius = scale.x + 4;
    // A ramp of kind 8 with z and y scales of 2 has its lip 1.5 * 2 = 3 ahead and 3 up.
    targetLipPos = targetJibPosition + jibFor * (jfo * scale.z) + kUp * (lip.height * scale.y);
}

}  // namespace velmora
