#pragma once

namespace velmora {

class Resources;
class Scene;
class UIController;

/// The cards that the advertising client shows.
void RegisterAdCards(Resources& resources);
/// The holders of the three kinds of advertisement.
void AddAdHolders(Scene& scene, UIController& hub);

}  // namespace velmora
