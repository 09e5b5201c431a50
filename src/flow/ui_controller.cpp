/*
 * Switches a scene between the riding view and the menu and keeps rider, camera, header and bots
 * in step. Whether goUiOnSkate is active records which view is on: IsMenu reads it, and update
 * branches on that. OpenMenu stores the rider's position, and update puts the rider back there on
 * each menu frame until OpenSkate. Init has to set the rider before it opens the riding view.
 */
#include "flow/ui_controller.h"

#include "battle/bots/skater_ai.h"
#include "flow/missions/mission_manager.h"
#include "flow/missions/ui_mission_park.h"
#include "flow/progress_manager.h"
#include "flow/tricks/ui_edit_trick.h"
#include "flow/ui_dialog.h"
#include "flow/ui_header.h"
#include "flow/ui_main_menu.h"
#include "park/editor/ui_edit_park.h"
#include "park/park_editor.h"
#include "platform/ads/ad_service.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/rooms/room_client.h"
#include "platform/text/texts.h"
#include "platform/ui/control.h"
#include "rider/camera/camera_controller.h"
#include "rider/game_sound.h"
#include "rider/skater.h"
#include "rider/skater_run.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr float kWideMargin = 100;
constexpr float kFirstBattleNoticeDelay = 2;
constexpr int kLoginsBeforeReview = 3;
constexpr int kWorstPlaceForReview = 3;
constexpr float kReviewChance = 0.5f;

// Passes over empty places, human riders and bots that have no skai.
void ForEachBot(const std::function<void(SkaterAI&)>& action) {
    for (const Ref<Skater>& rider : DB::instance().Skaters) {
        if (rider && rider->IsAi && rider->skai) action(*rider->skai);
    }
}

}  // namespace

void UIController::awake() {
    DB& db = DB::instance();
    db.IsWide = app().screen().width / app().screen().height > 1;
    if (!db.IsWide) return;
    db.WideMargin = kWideMargin;
    // Each control moves 50 units towards the middle, the left one right and the right one left.
    rectUiJoyStick->anchoredPosition.x += kWideMargin / 2;
    rectUiJoyStickOllie->anchoredPosition.x -= kWideMargin / 2;
    if (!InBattle()) BtnMenu->rect().anchoredPosition.x -= kWideMargin / 2;
}

void UIController::update() {
    // Frames can pass before a rider is set, and everything below needs one.
    if (!skater) return;
    if (input().wentDown(Key::Escape) && !app().service<AdService>().coversScreen()) back();
    // The banner counts riding time, so it runs outside the menu; the rider's hold and the end of
    // a video are handled inside it.
    if (!IsMenu()) return runBannerTimer();
    holdRiderStill();
    handleVideoEnd();
}

void UIController::Init(Skater& rider) {
    SetS(rider);
    BtnBack->onClick = [this] { back(); };
    uiMainMenu->Init();
    uiHeader->Init();
    uiEditTrick->Init();
    uiEditPark->Init();
    OpenSkate();
    initAds();
}

void UIController::SetS(Skater& rider) {
    skater = rider;
    // The handler keeps a plain reference to the rider, so whileAlive ties it to the rider's life.
    // A later rider replaces the handler.
    BtnMenu->onClick = rider.whileAlive([&rider] { rider.ToMenu(); });
}

void UIController::OpenSkate() {
    ShowSkateUI(true);
    uiHeader->ShowHeader(false);
    BtnBack->object().setActive(false);
    uiMainMenu->ShowBtns(false);
    uiMissionPark->ShowMissionParks(false);
    cameraController->SetSkatePosition();
    skater->MenuToSkate();
    DB::instance().SetWarps(parkEditor->GetAllWarps());
    if (DB::instance().IsBot) ForEachBot([](SkaterAI& bot) { bot.EndPause(); });
}

void UIController::OpenMenu() {
    if (DB::instance().UserID.empty()) return app().quit();
    ShowSkateUI(false);
    uiHeader->ShowHeader(true);
    hideBannerForMenu();
    // Has to be stored before the next update: the riding view is already hidden, so
    // holdRiderStill would move the rider to the spot of an earlier menu visit.
    PosBackSkater = skater->transform().position();
    toMain();
    pauseBots();
    if (DB::instance().gameMode == DB::GameMode::MYPARK) checkReview();
}

void UIController::toMain() {
    BtnBack->object().setActive(true);
    uiMainMenu->ShowBtns(true);
    cameraController->SetMenuPosition();
    skater->PoseOnMenu(false);
    skater->sound->stop(false);
}

void UIController::OpenEditPark(bool isOpen) {
    uiHeader->ShowHeader(!isOpen);
    BtnBack->object().setActive(!isOpen);
    if (isOpen) return uiEditPark->StartDesign();
    parkEditor->ActivateRunPlate(skater->skrun->OnRun);
    // Returns through toMain and not OpenMenu, so PosBackSkater keeps the spot stored when the
    // menu was opened.
    toMain();
}

void UIController::ShowSkateUI(bool isShow) {
    goUiOnSkate->setActive(isShow);
    // The joysticks are hidden by scale alone; their objects are not switched off here.
    rectUiJoyStick->scale = rectUiJoyStickOllie->scale = isShow ? 1 : 0;
}

bool UIController::IsSkateUIShown() const {
    return goUiOnSkate->activeSelf();
}

void UIController::ShowBattleUI() {
    goUiBattle->setActive(true);
    goUiOnSkate->setActive(true);
    // The notice is for players without a rank history, two seconds after the display appears.
    if (DB::instance().CurrentRankHistory != DB::kNoRankHistory) return;
    invoke("showFirstBattle", kFirstBattleNoticeDelay, [this] { dialog->PutDialogOk(tr("flow.firstBattle")); });
}

bool UIController::IsMenu() const {
    // The riding display is hidden on the gacha's stage too. Without the camera test update would
    // take it for the menu and pin the rider in place, which would undo the jumps.
    return !goUiOnSkate->activeSelf() && cameraController->mode != CameraController::ModeCamera::GACHA;
}

bool UIController::IsMenuToSkater() {
    // Looks up what is not bound yet, so the question can be asked before the scene's references
    // are set.
    if (!goUiOnSkate) goUiOnSkate = app().scene().find("SkateUI");
    if (!cameraController) cameraController = app().scene().findComponent<CameraController>();
    return IsMenu();
}

void UIController::ConfirmMO(Action actYes, Action actNo) {
    dialog->ask(tr("flow.allowMultiplayer"), std::move(actYes));
    dialog->ActNo = std::move(actNo);
    // A set ActDismiss also makes back() stop at this question instead of going on to the screen
    // beneath.
    dialog->ActDismiss = [this] {
        roomClient().disconnect();
        toMain();
    };
}

void UIController::RemoveSkaters() {
    progressManager->RemoveAllSkaters();
}

void UIController::holdRiderStill() {
    // With a mission manager the rider is held only while it waits; without one the hold applies
    // throughout the menu.
    if (missionManager && !missionManager->IsWait()) return;
    skater->Rigi->setVelocity({});
    skater->Rigi->setAngularVelocity({});
    skater->transform().setPosition(PosBackSkater);
}

void UIController::pauseBots() {
    ForEachBot([](SkaterAI& bot) { bot.ToPause(true); });
}

void UIController::checkReview() {
    DB& db = DB::instance();
    // Asks on the third login or later, with a last place of 3 or better: place 2 passes, place 4
    // does not.
    if (db.NumAsk != 0 || db.LoginCount < kLoginsBeforeReview || db.GetLastRank() > kWorstPlaceForReview) return;
    // Called ahead of the chance, so it happens whether or not the dialog then appears.
    db.AskReviewReqest();
    if (app().random().chance(kReviewChance)) dialog->PutDialogReview();
}

}  // namespace velmora
