#pragma once

#include "platform/math/vector.h"

namespace velmora {

class Scene;
class TimeManager;
class UIBattle;
class UIRank;

/// The battle's canvas, with the displays of its clock.
UIBattle& BuildBattleScreen(Scene& scene, TimeManager& clock);
/// The battle's rank panel: hidden, and nothing opens it.
UIRank& BuildRankPanel(Scene& scene);
/// Where the riding display's score stands in a battle, from the top left: under the live list, clear of the
/// rider and its name tag.
Vec2 ScoreSpotInBattle();

}  // namespace velmora
