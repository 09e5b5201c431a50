/*
 * Binds the menu's buttons to screens and parks, and shows the figures on them. Most buttons hide
 * the menu and open their target through leadingTo(). Those that may refuse or ask first hide it
 * only once the way is clear, so that the player still has a menu after a No. Which park buttons
 * are on offer depends on the park the rider is in.
 */
#include "flow/ui_main_menu.h"

#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "flow/ui_ex.h"
#include "flow/ui_setting.h"
#include "platform/text/texts.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {
namespace {

using Mode = DB::GameMode;

// Caps the figure at six digits to bound its width: 1,234,567 reads 999999.
std::string ButtonFigure(int amount) {
    constexpr int kLargestFigure = 999'999;
    return std::to_string(std::min(amount, kLargestFigure));
}

}  // namespace

void UIMainMenu::start() {
    constexpr float kShareOfMargin = 0.7f;
    // Moves the button's parent by 0.7 of the wide-screen margin. It adds to the position, so it
    // must not run twice.
    RectOf(*btnClass->object().parent()).anchoredPosition.x += kShareOfMargin * DB::instance().WideMargin;
}

void UIMainMenu::Init() {
    bindButtons();
    const DB& db = DB::instance();
    txClass->setText(DB::GetClass(db.CurrentRankHistory, false));
    txVisitor->setText(ButtonFigure(db.CurrentVisitor));
    SetExOnBtn();
    txInfoVisit->setText(tr("menu.visits", db.VisitAddVisitor, db.VisitAddEx));
    goInfoVisit->setActive(db.VisitAddVisitor > 0);
}

void UIMainMenu::bindButtons() {
    UIController& hub = *uiController;
    btnEditSkater->onClick = leadingTo([&hub] { hub.OpenEditSkater(true); });
    btnEditTrick->onClick = leadingTo([&hub] { hub.OpenEditTrick(true); });
    // Not wrapped in leadingTo() here, as toEditPark() may refuse outside the own park or ask
    // about leaving a room.
    btnEditPark->onClick = [this] { toEditPark(); };
    btnGoMy->onClick = leadingTo([this] { toMyPark(); });
    btnGoMission->onClick = [this] { ToGoMission(); };
    btnGoOther->onClick = leadingTo([this] { toOtherParks(); });
    btnGoOnline->onClick = [this] { offerBattle(); };
    btnClass->onClick = [&hub] { hub.dialog->PutDialogOk(tr("menu.classExplained")); };
    btnVisitor->onClick = leadingTo([&hub] { hub.OpenVisitors(); });
    btnSetting->onClick = leadingTo([&hub] {
        hub.uiSetting->SetInfo();
        hub.uiSetting->object().setActive(true);
    });
    btnEx->onClick = leadingTo([&hub] {
        hub.uiEx->object().setActive(true);
        hub.uiEx->SetExNum(false);
    });
    btnCloseInfoVisit->onClick = [this] { goInfoVisit->setActive(false); };
}

void UIMainMenu::ShowBtns(bool isShow) {
    goMainBtns->setActive(isShow);
}

bool UIMainMenu::IsActive() const {
    return goMainBtns->activeSelf();
}

void UIMainMenu::SetExOnBtn() {
    txEx->setText(ButtonFigure(DB::instance().CurrentEx));
}

void UIMainMenu::SwitchMainBtns(int idm) {
    btnGoMy->object().setActive(idm != kOwnParkId);
    btnGoMission->object().setActive(idm != kOtherParkId);
    btnGoOther->object().setActive(idm != kMissionParkId);
    // The home button takes the place of the hidden one. In another player's park that is the
    // mission button, in the mission park the button for other parks. In the own park it is hidden
    // itself, so its place does not matter.
    btnGoMy->object().setParent((idm == kOtherParkId ? btnGoMission : btnGoOther)->object().parent());
}

void UIMainMenu::ToGoMission() {
    // The wrapping order matters: the menu is hidden inside the action, thus only after the player
    // has agreed to leave the room.
    uiController->outsideRoom(leadingTo([this] { uiController->OpenMission(true); }));
}

Action UIMainMenu::leadingTo(Action open) {
    return [this, open = std::move(open)] {
        // Hidden before open() runs, so that a target which shows the menu again has the last
        // word.
        ShowBtns(false);
        open();
    };
}

void UIMainMenu::toMyPark() {
    // Already at home, the rider just starts skating, without an ad or a change of park.
    if (DB::instance().gameMode == Mode::MYPARK) return uiController->OpenSkate();
    uiController->ShowInterstitial(UIController::kSpanAtParkChange);
    uiController->goHome();
}

void UIMainMenu::toOtherParks() {
    uiController->OpenOtherPark();
    // Opening the list during a visit also saves that visit.
    if (DB::instance().gameMode == Mode::OTHERPARK) DB::instance().connect->SaveVisit();
}

void UIMainMenu::toEditPark() {
    if (DB::instance().gameMode != Mode::MYPARK) return uiController->dialog->PutDialogOk(tr("menu.notEditable"));
    uiController->outsideRoom(leadingTo([this] { uiController->OpenEditPark(true); }));
}

}  // namespace velmora
