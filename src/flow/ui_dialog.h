#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velmora {

class Button;
class Label;
class UIController;

/// The one modal dialog of a scene: a message, a question or the loading box. Each new one replaces the one on show.
/// It also carries the coin panel and the review prompt.
class UIDialog : public Component {
public:
    void PutDialogOk(const std::string& text);
    void PutDialogYesNo(const std::string& text);
    /// A box without buttons, which says "no response" after 20 s.
    void PutDialogLoading(const std::string& addedText = {});
    /// Asks a question with that action for Yes and none for No.
    void ask(const std::string& text, Action yes);

    /// Hides the box and the coin panel.
    void RemoveDialog();
    /// Any other message stays.
    void RemoveDialogLoading();
    /// Dismisses whatever is not the loading box, and drops its actions so that a later dialog cannot run them.
    void RemoveDialogWithoutLoad();
    bool IsDialogActive() const;
    bool IsLoading() const;

    void PutDialogCoin();
    void PutDialogReview();
    /// These ask a moment later, so that an answer's action can call them.
    void ShortX();
    void ShortCoin();

    /// Set before or right after showing the box; an answer clears them.
    Action ActOk;
    Action ActYes;
    Action ActNo;
    /// Runs when the question is dismissed without an answer.
    Action ActDismiss;
    /// Runs with the amount that was confirmed on the coin panel.
    std::function<void(int)> ActCoin;

    Ref<UIController> uiController;
    Ref<GameObject> goDialog;
    Ref<Label> txQuestion;
    Ref<GameObject> goSpinner;
    Ref<Button> btnOk, btnYes, btnNo;
    Ref<GameObject> goXtoCoin;
    Ref<Button> btnCoin100, btnCoin500, btnCoin1000, btnCoin3000, btnCoinBack;
    Ref<GameObject> goReview;
    Ref<Button> btnReviewYes, btnReviewNo;

private:
    enum class Buttons { None, Ok, YesNo };

    void awake() override;
    void update() override;

    void show(const std::string& text, Buttons buttons);
    void answer(Action UIDialog::* chosen);
    void offerCoins(Button& button, int coins);

    float timeLoading = 0;
};

/// What a coin costs in X.
inline constexpr int kCoinsPerX = 10;

}  // namespace velmora
