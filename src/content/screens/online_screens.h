#pragma once

namespace velmora {

class Resources;
class Scene;
class UIController;
class UIOtherPark;
class UIPopGoPark;
class UIVisitor;

UIOtherPark& BuildParkBrowser(Scene& scene, UIController& hub);
UIVisitor& BuildVisitorScreen(Scene& scene, UIController& hub);
UIPopGoPark& BuildGoParkPopup(Scene& scene, UIController& hub);

/// The templates of their thumbnails, rows and pictures.
void RegisterOnlineScreens(Resources& resources);

}  // namespace velmora
