#pragma once

namespace velmora {

class ParkEditor;
class Scene;

/// Adds what every park stands in: the editor's object, the ground with its guards, the land, the city, the sea and
/// the sun. The caller gives the editor its `cameraController`; `ParkEditor::Init` then builds the park itself.
ParkEditor& AddParkScene(Scene& scene);

}  // namespace velmora
