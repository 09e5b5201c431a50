#pragma once

namespace velmora {

class UIController;
class UIEditPark;

/// The park editor's screen, its gizmos and the camera's two sliders. The hub must have its camera and its park editor.
UIEditPark& BuildEditParkScreen(UIController& hub);

}  // namespace velmora
