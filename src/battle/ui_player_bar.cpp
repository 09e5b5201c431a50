#include "battle/ui_player_bar.h"

#include "platform/ui/label.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr float kBubbleSeconds = 5;
constexpr float kBubblePadding = 50;

}  // namespace

void UIPlayerBar::SetInfo(const std::string& uname, const std::string& dname, const std::string& uwear) {
    if (uname.empty()) return;
    DB& db = DB::instance();
    const bool isDefault = DB::IsWearDefault(uwear);
    // A picture may never arrive, and the bar must not keep the face of the player who had it before.
    if (isDefault || uname != Uid) imgFace->texture = db.GetDefaultFace();
    if (!isDefault) db.connect->GetFaceImage(imgFace, uname, false);
    Uid = uname;
    txName->setText(dname);
    txChat->setText("");
    goBarChat->setActive(false);
}

void UIPlayerBar::PutMes(const std::string& mes) {
    cntf = kBubbleSeconds;
    txChat->setText(mes);
    rectChatBg->size.x = txChat->preferredWidth() + kBubblePadding;
    goBarChat->setActive(true);
}

void UIPlayerBar::ShowVoiceIcon(bool ison) {
    goVcon->setActive(ison);
}

void UIPlayerBar::update() {
    if (!goBarChat->activeSelf() || StopCnt) return;
    cntf -= app().time().delta;
    if (cntf < 0) goBarChat->setActive(false);
}

}  // namespace velmora
