/*
 * Passes the sticks and buttons to the rider bound by Init, and swaps the four mode buttons with
 * the single back button. Stick values are copied in fixedUpdate, while presses arrive through
 * callbacks tied to the rider's life. Methods that reach the rider, such as SkateBack and
 * UpdateJoyPushVec, use it without a test, so Init has to come first.
 */
#include "flow/ui_skate.h"

#include "battle/ui_player_bar.h"
#include "flow/button_ud.h"
#include "flow/ui_controller.h"
#include "rider/skater.h"
#include "rider/skater_grind.h"
#include "rider/skater_run.h"
#include "rider/skater_state.h"
#include "state/db.h"

namespace velmora {

using State = SkaterState::State;

void UISkate::start() {
    const DB& db = DB::instance();
    if (!db.IsWide) return;
    // With a WideMargin of 100, the return button's parent moves 50 to the left, and the parts
    // below move 120 to the right.
    RectOf(*btnReturn->object().parent()).anchoredPosition.x -= db.WideMargin / 2;
    constexpr float kGapToMargin = 20;
    RectTransform& playerList = RectOf(*uiPlayerBars.front()->object().parent());
    // The two stored places move along with the score block, because SwitchScorePosition copies
    // one of them into it and would otherwise undo the shift.
    for (RectTransform* part : {&*rectAllScore, &*rectPosScoreDef, &*rectPosScoreMul, &playerList}) {
        part->anchoredPosition.x += db.WideMargin + kGapToMargin;
    }
}

// A stick that is still held when the controls go, at a finish or a countdown, steers no more.
void UISkate::fixedUpdate() {
    if (!skater) return;
    UpdateJoyPushVec();
    // VecOllie is left as it is once the press is over, so the last direction can still be read.
    if (skater->TimeOllieBtn > 0) skater->VecOllie = controlsShown() ? input().trickStick : Vec2{};
}

// A rider without a controller counts as having the controls shown.
bool UISkate::controlsShown() const {
    return !skater->uiController || skater->uiController->IsSkateUIShown();
}

void UISkate::Init(Skater& rider) {
    skater = rider;
    // A press that began while the controls were shown may still end after they went.
    btnOllie->ActBtnDown = rider.whileAlive([this, &rider] {
        if (controlsShown()) rider.OllieBtnDown();
    });
    btnOllie->ActBtnUp = rider.whileAlive([this, &rider] {
        if (controlsShown() || rider.TimeOllieBtn > 0) rider.OllieBtnUp();
    });
    btnPush->ActBtnDown = rider.whileAlive([this, &rider] {
        if (controlsShown()) rider.PushBtnDown();
    });
    // A release is passed on without asking controlsShown(), so a push cannot stay held after the
    // controls went.
    btnPush->ActBtnUp = rider.whileAlive([&rider] { rider.PushBtnUp(); });
    bindModeButtons();
    setBtns(true);

    const DB& db = DB::instance();
    if (!InBattle()) bindChat();
    if (db.gameMode == DB::GameMode::OTHERPARK) btnHowto->object().setActive(false);
}

void UISkate::bindModeButtons() {
    const auto bind = [this](Button& button, bool whileGrinding, Action enterMode) {
        button.onClick = skater->whileAlive([this, whileGrinding, enterMode = std::move(enterMode)] {
            // Manuals may start during a grind, a run or a surf ride may not. A fallen rider can
            // start none of them.
            if (isFallen() || (isGrinding() && !whileGrinding)) return;
            enterMode();
            setBtns(false);
        });
    };
    bind(*btnRun, false, [this] { skater->skrun->RunStart(); });
    bind(*btnCoffin, false, [this] { skater->SurfRide(true); });
    bind(*btnTailManual, true, [this] { skater->ToManual(true, true); });
    bind(*btnNoseManual, true, [this] { skater->ToManual(true, false); });
    btnSkateBack->onClick = skater->whileAlive([this] { SkateBack(); });
    btnReturn->onClick = skater->whileAlive([this] {
        if (!isFallen()) skater->ToEntry();
    });
}

void UISkate::SkateBack() {
    const State state = skater->skst->state;
    // Either sign is enough: the state itself, or an OnManual that is already set.
    const bool inManual =
        state == State::TAILMANUAL || state == State::NOSEMANUAL || skater->OnManual != Skater::kNoManual;
    // Surfing goes first: a rider who surfs and is in a manual leaves the surf ride through
    // EndSurf.
    if (inManual && !skater->IsSurf) {
        skater->ToManual(false, true);
        setBtns(true);
    } else {
        EndSurf();
    }
}

// With neither a surf ride nor a run going on, this just restores the buttons.
void UISkate::EndSurf() {
    if (skater->IsSurf) {
        skater->SurfRide(false);
    } else if (skater->skrun->OnRun) {
        skater->skrun->RunEnd();
    }
    setBtns(true);
}

void UISkate::ShowOtherBtns(bool isShow) {
    btnReturn->object().setActive(isShow);
}

void UISkate::UpdateJoyPushVec() {
    skater->VecPush = controlsShown() ? input().pushStick : Vec2{};
}

// The two groups are opposites: true shows the four mode buttons and hides the back button.
void UISkate::setBtns(bool isDefault) {
    btnSkateBack->object().setActive(!isDefault);
    for (const auto& button : {btnRun, btnCoffin, btnTailManual, btnNoseManual}) button->object().setActive(isDefault);
}

bool UISkate::isFallen() const {
    return skater->skst->state == State::FALLOVER;
}

bool UISkate::isGrinding() const {
    return skater->grind->isGrinding();
}

}  // namespace velmora
