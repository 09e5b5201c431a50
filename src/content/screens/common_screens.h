#pragma once

namespace velmora {

class Scene;
class UIClass;
class UIController;
class UIDialog;
class UIEx;
class UIHeader;
class UIMainMenu;
class UISetting;
class UISkate;

UIDialog& BuildDialog(Scene& scene, UIController& hub);
/// The riding display and, on a canvas of their own, the two sticks. Both start hidden. Gives the hub their parts.
UISkate& BuildRidingDisplay(Scene& scene, UIController& hub);
/// With the hub's back button.
UIHeader& BuildHeader(Scene& scene, UIController& hub);
UIMainMenu& BuildMainMenu(Scene& scene, UIController& hub);
UIEx& BuildExchange(Scene& scene, UIController& hub);
UISetting& BuildSettings(Scene& scene, UIController& hub);
UIClass& BuildClassPanel(Scene& scene);

}  // namespace velmora
