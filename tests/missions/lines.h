#pragma once

#include <vector>

#include "mission_rider.h"
#include "state/db_mission.h"

namespace velmora {

/// What the player has queued.
enum class Tricks {
    /// The three that everybody starts with, at level 1.
    Beginner,
    /// The same, with nothing but the experience that clearing the first five missions gives them.
    Practised,
    /// One copy each of eight three-star tricks, at level 5.
    Seasoned,
    /// One copy each of the eight best, at level 10.
    Expert,
};

struct Proof {
    int mission;
    Tricks tricks;
    std::vector<Leg> line;
    std::vector<Leg> lap{};
};

/// Gives the player these tricks, queued.
void Equip(Tricks tricks);

/// The proof with one of its take-offs, counted over the line and then the lap, moved this far back along its leg
/// and thrown thus. The first leg starts where the rider does.
Proof TakenEarlier(const Proof& proof, Vec2 start, int jump, float metres, Vec2 flick);

inline constexpr float kFullThrow = 2.1f;

/// The obvious line of every mission, by id: how it can be beaten.
extern const Proof kProofs[DBMission::kMissionCount];

}  // namespace velmora
