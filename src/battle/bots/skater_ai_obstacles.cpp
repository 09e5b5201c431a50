/*
 * Finds park objects in a bot's way and decides whether to hop onto them or turn away. searchAhead
 * probes along the ride and hands a find to judgeObstacle, which may switch targetType to DANSA or
 * WALL; later steps then run hopOntoStep or turnFromWall. The interrupted plan waits in preType,
 * which the hop restores, while the wall turn ends by picking a new target.
 */
#include "battle/bots/bot_sticks.h"
#include "battle/bots/skater_ai.h"
#include "rider/skater.h"
#include "rider/surfaces.h"

namespace velmora {
namespace {

/// The probe is a ball as wide as a rider, that just clears flat ground.
constexpr float kProbeRadius = 0.9f;
constexpr float kHopReach = 4;
constexpr float kSearchReach = 7;
constexpr float kFrontReach = 10;
constexpr float kJudgeReach = 15;
constexpr float kSideReach = 20;
/// What stands this near to the target is part of it.
constexpr float kTargetRadius = 3;
constexpr float kLevelPitch = 0.1f;

Physics& World() {
    return app().service<Physics>();
}

}  // namespace

std::optional<RaycastHit> SkaterAI::probe(Vec3 direction, float reach) const {
    // With its centre 1 up and a radius of 0.9, the ball passes 0.1 above the ground.
    return World().sphereCast(traPos + kUp, kProbeRadius, direction, reach, &object());
}

// A turning bot looks into its turn.
void SkaterAI::searchAhead() {
    Vec3 direction = traFor;
    // Three parts forward to one part sideways turn the look by about 18 degrees.
    if (skater->VecPush == bot_stick::kTurnRight) direction = (traFor * 3 + transform().right()) / 4;
    if (skater->VecPush == bot_stick::kTurnLeft) direction = (traFor * 3 - transform().right()) / 4;
    const std::optional<RaycastHit> hit = probe(direction, kSearchReach);
    if (hit && isInTheWay(*hit->object)) judgeObstacle(direction);
}

bool SkaterAI::isInTheWay(const GameObject& found) const {
    const Transform* place = &found.transform();
    if (distance(place->position(), targetJibPosition) < kTargetRadius) return false;
    // A rail target is a child of its jib, so the jib itself counts as the target too.
    if (targetJib && (targetJib == place || targetJib->parent() == place)) return false;
    return IsParkObject(found) || (found.parent() && IsParkObject(*found.parent()));
}

// Level rays at three heights meet a vertical face at the same distance, and a slope at different ones.
void SkaterAI::judgeObstacle(Vec3 direction) {
    const auto distanceAt = [&](float height) -> std::optional<float> {
        const auto hit = World().raycast(traPos + kUp * height, direction, kJudgeReach, &object());
        return hit ? std::optional(hit->distance) : std::nullopt;
    };
    preType = targetType;
    const std::optional<float> upper = distanceAt(0.5f);
    if (!upper) {
        // The ball met something that the ray at 0.5 misses: a level bot treats it as a wall, a
        // pitched one keeps its plan.
        if (std::abs(transform().forward().y) < kLevelPitch) targetType = Plan::WALL;
        return;
    }
    const std::optional<float> middle = distanceAt(0.4f);
    if (!middle || (middle != upper && middle != distanceAt(0.3f))) return;
    // This ball spans heights 1 to 3; a hit means the obstacle is too tall to hop onto.
    if (World().sphereCast(traPos + kUp * 2, 1, direction, kJudgeReach, &object())) {
        targetType = Plan::WALL;
        return;
    }
    targetType = Plan::DANSA;
    skater->VecPush = bot_stick::kRest;
    crouch();
}

void SkaterAI::hopOntoStep() {
    if (probe(traFor, kHopReach)) {
        skater->TimeOllieBtn = 1;
        skater->OllieBtnUp();
        targetType = preType;
    }
    crouch();
}

// Each side is probed about 27 degrees off course. With 8 free on the right and 5 on the left the
// bot turns right; equal distances, or a hit on the right alone, turn it left. With neither side
// blocked, a hit straight ahead within 10 still turns it right.
void SkaterAI::turnFromWall() {
    const auto blockedAt = [this](float side) -> std::optional<float> {
        const std::optional<RaycastHit> hit = probe(traFor + transform().right() * side, kSideReach);
        if (!hit || targetJib == &hit->object->transform() || !IsParkObject(*hit->object)) return std::nullopt;
        return hit->distance;
    };
    const std::optional<float> right = blockedAt(0.5f);
    const std::optional<float> left = blockedAt(-0.5f);
    if (right) {
        skater->VecPush = left && *right > *left ? bot_stick::kTurnRight : bot_stick::kTurnLeft;
    } else if (left || probe(traFor, kFrontReach)) {
        skater->VecPush = bot_stick::kTurnRight;
    } else {
        GetTarget();
    }
}

}  // namespace velmora
