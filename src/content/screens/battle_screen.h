#pragma once

namespace velmora {

class Scene;
class TimeManager;
class UIBattle;

/// The battle's canvas, with the displays of its clock.
UIBattle& BuildBattleScreen(Scene& scene, TimeManager& clock);

}  // namespace velmora
