#pragma once

namespace velmora {

class Connect;
class Scene;
class UIController;

/// Adds the object "Connector" to a scene: the storage facade with the local save and the cloud clients.
Connect& BuildConnector(Scene& scene, UIController& hub);

}  // namespace velmora
