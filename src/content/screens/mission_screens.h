#pragma once

namespace velmora {

class Resources;
class Scene;
class UIController;

/// The mission list with its popup. Gives both to the hub.
void BuildMissionList(Scene& scene, UIController& hub);
/// The countdown, the timer and the results of a run. Gives the hub its mission manager.
void BuildMissionRun(Scene& scene, UIController& hub);

/// "Texture/mission/mis_" + id.
void RegisterMissionPictures(Resources& resources);

}  // namespace velmora
