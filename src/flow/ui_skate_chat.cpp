// The riding display in a shared room: the list of players, and the chat.

#include <algorithm>

#include "battle/ui_player_bar.h"
#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "flow/ui_skate.h"
#include "online/word_filter.h"
#include "platform/render/text_mesh.h"
#include "platform/text/texts.h"
#include "platform/ui/input_field.h"
#include "rider/skater.h"
#include "state/db.h"

namespace velmora {
namespace {

// The first two refusals leave the chat open to use; after the third, openChat shows a notice
// instead.
constexpr int kRefusalsTolerated = 2;

}  // namespace

void UISkate::ResetPlayerList(bool visible) {
    const DB& db = DB::instance();
    // The chat button needs a second rider; the bars also need multiplayer to be allowed, so the
    // button can show without them.
    const bool hasCompany = visible && db.Skaters.size() > 1;
    const bool showsBars = hasCompany && db.IsAllowMO == DB::kMultiplayerAllowed;
    ccon->setActive(visible && db.Skaters.size() == 1);
    btnChat->object().setActive(hasCompany);
    // In a battle the score keeps its place beside the bars even when this call hides them.
    SwitchScorePosition(!showsBars && !InBattle());
    for (std::size_t i = 0; i < uiPlayerBars.size(); ++i) {
        // With four bars and two riders, bars 0 and 1 are filled and 2 and 3 are hidden. Riders
        // beyond the last bar are left out.
        const Skater* rider = showsBars && i < db.Skaters.size() ? db.Skaters[i].get() : nullptr;
        if (rider) uiPlayerBars[i]->SetInfo(rider->UserName, rider->txmName->text, rider->UserWear);
        uiPlayerBars[i]->object().setActive(rider != nullptr);
    }
}

void UISkate::SwitchScorePosition(bool isDef) {
    rectAllScore->anchoredPosition = (isDef ? rectPosScoreDef : rectPosScoreMul)->anchoredPosition;
}

void UISkate::ShowChatMessage(const std::string& uid, const std::string& mes) {
    const auto bar = std::ranges::find(uiPlayerBars, uid, [](const Ref<UIPlayerBar>& b) { return b->Uid; });
    // A message from a player without a bar is dropped. One with a bad word shows as a blank.
    if (bar != uiPlayerBars.end()) (*bar)->PutMes(skater->uiController->wordFilter->IsBadWord(mes) ? " " : mes);
}

void UISkate::bindChat() {
    btnChat->onClick = [this] { openChat(); };
    btnInputClose->onClick = [this] { closeChat(); };
    btnSend->onClick = inputTextChat->onSubmit = [this] { sendChat(); };
}

void UISkate::openChat() {
    UIController& hub = *skater->uiController;
    if (CntWriteProhibit > kRefusalsTolerated) return hub.dialog->PutDialogOk(tr("chat.restricted"));
    GoInputChat->setActive(true);
    inputTextChat->focus();
    hub.TempHideBanner();
    // Stays set while the input is open; closeChat clears it, also on the way through sendChat.
    for (const Ref<UIPlayerBar>& bar : uiPlayerBars) bar->StopCnt = true;
}

void UISkate::closeChat() {
    GoInputChat->setActive(false);
    for (const Ref<UIPlayerBar>& bar : uiPlayerBars) bar->StopCnt = false;
}

void UISkate::sendChat() {
    // Taken before the field is emptied, which would lose the text.
    const std::string message = inputTextChat->text();
    inputTextChat->setText("");
    closeChat();

    UIController& hub = *skater->uiController;
    // Tested first, so a message that breaks both rules counts as prohibited. Too many numbers
    // refuses a message without adding to the count.
    if (hub.wordFilter->IsBadWord(message)) {
        ++CntWriteProhibit;
        hub.dialog->PutDialogOk(tr("chat.prohibited"));
    } else if (hub.wordFilter->IsOverNumber(message)) {
        hub.dialog->PutDialogOk(tr("chat.tooManyNumbers"));
    } else {
        skater->SendChat(message);
    }
}

}  // namespace velmora
