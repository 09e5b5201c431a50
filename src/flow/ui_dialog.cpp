/*
 * Shows messages, questions and the loading box in one shared box, and runs the action that
 * belongs to the pressed button. Every text passes through show(), which sets the buttons and
 * turns the spinner off; the spinner is what marks a box as loading. Answers pass through
 * answer(), which closes the box and clears the question's actions before it runs the chosen one.
 */
#include "flow/ui_dialog.h"

#include "flow/ui_controller.h"
#include "flow/ui_header.h"
#include "platform/device/device.h"
#include "platform/text/texts.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"

namespace velmora {
namespace {

constexpr float kLoadingPatience = 20;
constexpr float kNextQuestionDelay = 0.05f;
constexpr float kSpinnerDegreesPerSecond = 300;

}  // namespace

void UIDialog::awake() {
    btnYes->onClick = [this] { answer(&UIDialog::ActYes); };
    btnNo->onClick = [this] { answer(&UIDialog::ActNo); };
    btnOk->onClick = [this] {
        goDialog->setActive(false);
        // The action is moved out before it runs, so it runs once and may itself open a box with a
        // new ActOk.
        if (const Action action = std::exchange(ActOk, {})) action();
    };

    offerCoins(*btnCoin100, 100);
    offerCoins(*btnCoin500, 500);
    offerCoins(*btnCoin1000, 1000);
    offerCoins(*btnCoin3000, 3000);
    btnCoinBack->onClick = [this] { RemoveDialog(); };

    btnReviewNo->onClick = [this] { goReview->setActive(false); };
    btnReviewYes->onClick = [this] {
        goReview->setActive(false);
        app().service<Device>().openWebPage(app().settings().text("pages.store"));
    };
}

void UIDialog::update() {
    if (!IsLoading()) return;
    timeLoading += app().time().delta;
    RectOf(*goSpinner).rotation = timeLoading * kSpinnerDegreesPerSecond;
    // show() turns the spinner off, so IsLoading() becomes false and the time-out fires once per
    // loading box.
    if (timeLoading > kLoadingPatience) show(tr("dialog.noResponse"), Buttons::None);
}

void UIDialog::PutDialogOk(const std::string& text) {
    show(text, Buttons::Ok);
}

void UIDialog::PutDialogYesNo(const std::string& text) {
    show(text, Buttons::YesNo);
}

void UIDialog::PutDialogLoading(const std::string& addedText) {
    show(tr("dialog.loading") + (addedText.empty() ? "" : "\n\n" + addedText), Buttons::None);
    // Has to follow show(), which has just turned the spinner off.
    goSpinner->setActive(addedText.empty());
    timeLoading = 0;
}

void UIDialog::ask(const std::string& text, Action yes) {
    ActYes = std::move(yes);
    // Clears what an earlier question left behind, so that dismissing this one cannot run an old
    // action.
    ActNo = ActDismiss = {};
    PutDialogYesNo(text);
}

void UIDialog::RemoveDialog() {
    goDialog->setActive(false);
    goXtoCoin->setActive(false);
}

void UIDialog::RemoveDialogLoading() {
    if (IsLoading()) RemoveDialog();
}

void UIDialog::RemoveDialogWithoutLoad() {
    if (IsLoading()) return;
    RemoveDialog();
    ActOk = {};
    // Runs the dismissal action, if there is one, and drops those for Yes and No along with it.
    answer(&UIDialog::ActDismiss);
}

bool UIDialog::IsDialogActive() const {
    return goDialog->activeSelf() || goXtoCoin->activeSelf();
}

bool UIDialog::IsLoading() const {
    return goDialog->activeSelf() && goSpinner->activeSelf();
}

void UIDialog::PutDialogCoin() {
    goXtoCoin->setActive(true);
}

void UIDialog::PutDialogReview() {
    goReview->setActive(true);
}

void UIDialog::ShortX() {
    // Yes has no action here, so both buttons merely close the question.
    invoke("invokeShortX", kNextQuestionDelay, [this] { ask(tr("dialog.shortX"), {}); });
}

void UIDialog::ShortCoin() {
    invoke("invokeShortCoin", kNextQuestionDelay,
           [this] { ask(tr("dialog.shortCoin"), [this] { uiController->uiHeader->ShowAddCoin(); }); });
}

void UIDialog::show(const std::string& text, Buttons buttons) {
    txQuestion->setText(text);
    goSpinner->setActive(false);
    btnOk->object().setActive(buttons == Buttons::Ok);
    btnYes->object().setActive(buttons == Buttons::YesNo);
    btnNo->object().setActive(buttons == Buttons::YesNo);
    btnOk->object().parent()->setActive(buttons != Buttons::None);
    goDialog->setActive(true);
}

void UIDialog::answer(Action UIDialog::* chosen) {
    goDialog->setActive(false);
    // Copied and cleared first, because the action may call ask(), whose new actions would
    // otherwise be wiped out afterwards.
    const Action action = this->*chosen;
    ActYes = ActNo = ActDismiss = {};
    if (action) action();
}

void UIDialog::offerCoins(Button& button, int coins) {
    button.onClick = [this, coins] {
        ask(tr("dialog.getCoins", coins, coins / kCoinsPerX), [this, coins] {
            // Works on a copy, so the handler may replace ActCoin while it runs. ActCoin stays set
            // for the next purchase.
            if (const auto exchange = ActCoin) exchange(coins);
        });
    };
}

}  // namespace velmora
