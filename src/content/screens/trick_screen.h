#pragma once

namespace velmora {

class Scene;
class UIController;
class UIEditTrick;
class UIGacha;

/// The trick setup with its gacha page.
UIEditTrick& BuildTrickScreen(Scene& scene, UIController& hub);
/// What is shown over the gacha's stage.
UIGacha& BuildGachaScreen(Scene& scene, UIController& hub);

}  // namespace velmora
