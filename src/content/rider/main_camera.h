#pragma once

namespace velmora {

class CameraController;
class Scene;

/// Adds the object "Main Camera". A scene with the park editor then gives the controller that and its two sliders.
CameraController& BuildMainCamera(Scene& scene);

}  // namespace velmora
