#pragma once

#include "platform/scene/component.h"

namespace velmora {

class Button;
class ButtonUD;
class Label;
class RectTransform;
class UIController;

/// The settings. A switch changes the player's state at once; the screen hub stores it when the panel is closed.
class UISetting : public Component {
public:
    /// The anchored x of a knob. Its two children are the captions of these places.
    static constexpr float kKnobLeft = 45;
    static constexpr float kKnobRight = 215;

    /// Shows the player's state.
    void SetInfo();
    /// Closes the policy panel; false when it was not open.
    bool IsPolicyBack();

    Ref<UIController> uiController;
    Ref<Label> txId;
    Ref<ButtonUD> btnLangJa, btnLangEn, btnSoundOn, btnSoundOff, btnBotOn, btnBotOff, btnMulOn, btnMulOff;
    Ref<RectTransform> rectLang, rectSound, rectBot, rectMul;
    Ref<Button> btnPolicy;
    Ref<GameObject> goPolicy;
    Ref<GameObject> goTxPolicyJa, goTxPolicyEn;
    Ref<Button> btnPolicyDetail;
    /// Unmarked: its fifth press claims a gift.
    Ref<Button> btnCompensation;

private:
    void awake() override;

    void bindSwitch(ButtonUD& left, ButtonUD& right, const std::function<void(bool isLeft)>& choose);
    void showState();
    void resetPolicyText();
    void switchMultiplayer(bool isOn);
    void pressGift();

    int cntTapCompensation = 0;
};

}  // namespace velmora
