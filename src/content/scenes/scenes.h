#pragma once

namespace velmora {

class Scene;
class UIController;

/// What both scenes have: the park and its sun, the camera, "Attach" with the hub, the start-up and the sound, the
/// connector, the riding display and the dialog.
UIController& BuildCommonScene(Scene& scene);

/// The own park, other players' parks and the missions, with every screen of the menu.
void BuildSoloPark(Scene& scene);

}  // namespace velmora
