/*
 * Declares the function that builds the outfit screen and returns its component.
 */
#pragma once

namespace velmora {

class Scene;
class UIController;
class UIEditSkater;

UIEditSkater& BuildOutfitScreen(Scene& scene, UIController& hub);

}  // namespace velmora
