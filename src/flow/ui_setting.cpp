/*
 * Runs the settings screen: four two-way switches, the policy page and the gift button. Each
 * switch is a pair of buttons tied together by bindSwitch(), which writes the choice to DB and
 * then lets showState() redraw all the knobs from there. A knob therefore shows the stored value,
 * not the last touch.
 */
#include "flow/ui_setting.h"

#include <string>

#include "flow/button_ud.h"
#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "platform/device/device.h"
#include "platform/http/http.h"
#include "platform/rooms/room_client.h"
#include "platform/storage/data_files.h"
#include "platform/text/texts.h"
#include "platform/ui/label.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr std::size_t kShortIdLength = 10;
/// Pixels that a finger must move to slide a switch instead of tapping it.
constexpr float kSwipe = 20;
constexpr int kGiftPresses = 5;

/// The setting is a web address, or the path of a page that the game ships in its data folder.
std::string PolicyPage() {
    const std::string page = app().settings().text("ads.policyPage");
    // An empty setting and a full address are returned unchanged. Anything else is taken as a path
    // in the data folder and escaped for use in a file address.
    if (page.empty() || page.find("://") != std::string::npos) return page;
    return "file://" + EscapePath(DataPath(page).string());
}

void PlaceKnob(RectTransform& knob, bool isLeft) {
    knob.anchoredPosition.x = isLeft ? UISetting::kKnobLeft : UISetting::kKnobRight;
    // The first child belongs to the left position and the last to the right one, so the knob
    // needs both.
    knob.object().children().front()->setActive(isLeft);
    knob.object().children().back()->setActive(!isLeft);
}

}  // namespace

void UISetting::awake() {
    DB& db = DB::instance();
    bindSwitch(*btnLangEn, *btnLangJa, [&db](bool isEnglish) { db.Lang = isEnglish ? "en" : "ja"; });
    bindSwitch(*btnSoundOn, *btnSoundOff, [&db](bool isOn) {
        db.IsSound = isOn;
        LogInfo(isOn ? "sound: on" : "sound: off");
    });
    bindSwitch(*btnBotOn, *btnBotOff, [&db](bool isOn) { db.IsBot = isOn; });
    bindSwitch(*btnMulOn, *btnMulOff, [this](bool isOn) { switchMultiplayer(isOn); });
    btnPolicy->onClick = [this] { goPolicy->setActive(true); };
    btnPolicyDetail->onClick = [] { app().service<Device>().openWebPage(PolicyPage()); };
    btnCompensation->onClick = [this] { pressGift(); };
}

void UISetting::SetInfo() {
    // An id shorter than 10 characters is shown whole.
    txId->setText(DB::instance().UserID.substr(0, kShortIdLength));
    showState();
}

bool UISetting::IsPolicyBack() {
    // Read before closing, so the caller learns whether there was a page to go back from.
    const bool wasOpen = goPolicy->activeSelf();
    goPolicy->setActive(false);
    return wasOpen;
}

void UISetting::bindSwitch(ButtonUD& left, ButtonUD& right, const std::function<void(bool)>& choose) {
    left.ActBtnUp = [this, &left, choose] {
        // True chooses the left option. A tap here, with a drag near 0, chooses left, while a
        // slide of 25 to the right chooses the other side.
        choose(left.DistanceDrag.x <= kSwipe);
        showState();
    };
    right.ActBtnUp = [this, &right, choose] {
        // The mirror image: a tap gives false and so the right option, and only a slide of more
        // than 20 to the left chooses left.
        choose(right.DistanceDrag.x < -kSwipe);
        showState();
    };
}

void UISetting::showState() {
    const DB& db = DB::instance();
    // Any language other than "ja" puts the knob on the English side.
    PlaceKnob(*rectLang, db.Lang != "ja");
    PlaceKnob(*rectSound, db.IsSound);
    PlaceKnob(*rectBot, db.IsBot);
    PlaceKnob(*rectMul, db.IsAllowMO == DB::kMultiplayerAllowed);
    resetPolicyText();
}

void UISetting::resetPolicyText() {
    goTxPolicyJa->setActive(DB::instance().Lang == "ja");
    goTxPolicyEn->setActive(DB::instance().Lang == "en");
}

void UISetting::switchMultiplayer(bool isOn) {
    UIDialog& dialog = *uiController->dialog;
    if (isOn) {
        DB::instance().IsAllowMO = DB::kMultiplayerAllowed;
        dialog.PutDialogOk(tr("settings.multiplayerOn"));
    } else if (!roomClient().hasConnected()) {
        DB::instance().IsAllowMO = DB::kMultiplayerRefused;
    } else {
        dialog.ask(tr("settings.disconnect"), [this] {
            DB::instance().IsAllowMO = DB::kMultiplayerRefused;
            // The switch redrew its knobs while the question was still open, with multiplayer
            // still allowed, so they are drawn again after Yes.
            showState();
            uiController->DisconnectMultiplay();
        });
    }
}

void UISetting::pressGift() {
    // The comparison is for equality, so only the press that brings the count to 5 asks for the
    // gift; further presses just count on.
    if (++cntTapCompensation == kGiftPresses) DB::instance().connect->Compensation();
}

}  // namespace velmora
