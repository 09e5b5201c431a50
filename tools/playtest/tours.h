#pragma once

#include "playtest/playtest.h"

namespace velmora {

// Round trips that end where they began, riding in the own park, for measuring what they leave behind.

/// Rides for a moment in the park of each mission in turn, and at home: sixteen park switches.
void TourParks(Playtest& player);
inline constexpr int kSwitchesOfTour = 16;

/// Through the menu into a battle with bots, on to its results, and home.
void FightBattle(Playtest& player);
/// Its second half, from anywhere in a battle.
void LeaveBattleWhenItEnds(Playtest& player);

}  // namespace velmora
