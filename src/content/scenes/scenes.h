#pragma once

namespace velmora {

class Scene;
class UIController;

/// What both scenes have: the park and its sun, the camera, "Attach" with the hub, the start-up and the sound, the
/// connector, the riding display and the dialog.
UIController& BuildCommonScene(Scene& scene);

/// The own park, other players' parks and the missions, with every screen of the menu.
void BuildSoloPark(Scene& scene);

/// The day's battle park, with the match, its clock and its screen.
void BuildBattlePark(Scene& scene);

}  // namespace velmora
