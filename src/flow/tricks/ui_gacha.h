#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace velmora {

class Button;
class Label;
class Skater;
class UIController;
class UITrickBar;
struct TrickInfo;

/// The gacha's stage: on the emptied ground the rider crouches for each trick drawn and jumps it at a tap, in slow
/// motion, beside the trick's card.
class UIGacha : public Component {
public:
    Ref<UIController> uiController;

    Ref<GameObject> goCard;
    Ref<Label> txStar, txTrick, txScore, txCount;
    Ref<GameObject> goTxDuplicate;
    Ref<Button> btnTap;
    Ref<Button> btnOkSingle;
    Ref<GameObject> goResult;
    std::vector<Ref<UITrickBar>> resultBars;
    Ref<Button> btnOkResult;

    /// Tricks jumped so far, and tricks drawn.
    int tapCount = 0;
    int LengthGacha = 0;

private:
    void start() override;
    void update() override;
    void onDisable() override;

    Skater& skater() const;
    const TrickInfo& nextTrick() const;
    bool isOnStage() const;
    void runStage();
    void crouchForNextTrick();
    void offerTap();
    void jump();
    void setEffects(int stars) const;
    static void slowTime(bool isSlow);
    void showEnd();
    void end();
};

}  // namespace velmora
