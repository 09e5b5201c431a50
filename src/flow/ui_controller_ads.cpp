/*
 * Times interstitials and the banner, and pays out reward videos. Interstitials are measured from
 * one shared time of the last showing, which a video request and its reward also restart. The
 * banner waits on seconds of riding, added by update outside the menu. A video passes through the
 * phases of admobReward: the player agrees, it is shown, and the menu's update picks up its end,
 * pays if a reward was earned and loads the next one.
 */
#include "flow/ads/ad_mob_interstitial.h"
#include "flow/ads/ad_mob_reward.h"
#include "flow/ads/admob_banner.h"
#include "flow/missions/mission_manager.h"
#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "flow/ui_ex.h"
#include "flow/ui_main_menu.h"
#include "flow/ui_skate.h"
#include "platform/text/texts.h"
#include "rider/camera/camera_controller.h"
#include "rider/game_sound.h"
#include "rider/skater.h"
#include "state/db.h"

namespace velmora {
namespace {

using AdPhase = AdMobReward::AdPhase;

constexpr float kSpanAfterBattle = 90;
/// A park scene starts as if its last interstitial had been this long ago.
constexpr float kSpanAtStart = 90;
constexpr int kVideosInSeries = 5;
constexpr int kExPerVideo = 50;
constexpr float kVideoReloadDelay = 3;
constexpr float kRidingBeforeBanner = 180;
constexpr float kBannerSetbackByChat = 3;
constexpr float kBannerSetbackByMenu = 5;

float Now() {
    return static_cast<float>(app().time().now);
}

/// Says whether it did.
bool ShowInterstitialIfDue(float span) {
    AdMobInterstitial& holder = AdMobInterstitial::instance();
    // The wait must be exceeded, so exactly 60 seconds do not satisfy a span of 60. When nothing
    // is loaded the time stays as it was, and a later call can still succeed.
    if (!holder.IsLoaded() || Now() - holder.TimeAtShow <= span) return false;
    holder.TimeAtShow = Now();
    holder.Show();
    return true;
}

}  // namespace

void UIController::initAds() {
    admobReward->Init();
    // With 90 seconds already on the clock, a call with the 60 second span passes the time test at
    // once.
    AdMobInterstitial::instance().TimeAtShow = Now() - kSpanAtStart;
    timeWaitBanner = 0;
}

void UIController::ResetAd() {
    AdMobReward::ResetHandle();
    ReWaitInter();
    ReWaitBanner();
}

void UIController::ShowInterstitial(float span) {
    // The sound is muted only when an advertisement was really shown.
    if (ShowInterstitialIfDue(span)) skater->sound->MuteOnetime();
}

void UIController::ShowInterstitialAfterBattle() {
    ShowInterstitialIfDue(kSpanAfterBattle);
}

void UIController::ReWaitInter() {
    AdMobInterstitial::instance().TimeAtShow = Now();
}

bool UIController::IsEnableAdBtn() {
    return DB::instance().CountAdView < kVideosInSeries && AdMobReward::IsLoaded();
}

void UIController::ReqAdMovie() {
    if (!IsEnableAdBtn()) return dialog->PutDialogOk(tr("ads.noVideo"));
    dialog->ask(tr("ads.watchVideo"), [this] {
        pauseBots();
        // Restarting the wait here keeps an interstitial from following closely on the video.
        ReWaitInter();
        admobReward->Show();
    });
}

bool UIController::IsOnVideo() const {
    return admobReward->Phase == AdPhase::ONSHOW || admobReward->Phase == AdPhase::ENDSHOW;
}

// The battle scene has no video.
void UIController::handleVideoEnd() {
    if (!admobReward || admobReward->Phase != AdPhase::ENDSHOW) return;
    // Leaving ENDSHOW at once makes sure that one video's end is handled a single time.
    admobReward->Phase = AdPhase::WAIT;
    // Reading the flag also clears it, so a reward is paid once. A video that ends without one is
    // still replaced by a fresh load.
    if (std::exchange(admobReward->OnReward, false)) getReward();
    invoke("reloadVideo", kVideoReloadDelay, [this] { admobReward->ReLoad(); });
}

void UIController::getReward() {
    DB::instance().AddExNum(kExPerVideo);
    DB::instance().FluctAdViewCount();
    uiEx->SetExNum(true);
    uiMainMenu->SetExOnBtn();
    ReWaitInter();
    ReWaitBanner();
    dialog->PutDialogOk(tr("ads.rewarded"));
}

void UIController::runBannerTimer() {
    if (!allowsBanner()) return;
    // The time stops growing just past 180, and from then on the banner is shown if it is not up
    // already.
    if (timeWaitBanner <= kRidingBeforeBanner) {
        timeWaitBanner += app().time().delta;
    } else if (!admobBanner->OnShow) {
        admobBanner->Show(true);
    }
}

bool UIController::allowsBanner() const {
    const DB::GameMode mode = DB::instance().gameMode;
    if (mode == DB::GameMode::BATTLE || cameraController->mode == CameraController::ModeCamera::GACHA) return false;
    // In a mission park the timer rests unless the phase is FREE.
    if (mode == DB::GameMode::MISSIONPARK && missionManager->CurrentPhase != MissionManager::PhaseMission::FREE) {
        return false;
    }
    return !skater->skeui->GoInputChat->activeSelf();
}

void UIController::ReWaitBanner() {
    timeWaitBanner = 0;
    admobBanner->Show(false);
}

void UIController::TempHideBanner() {
    // Only a banner that was up costs time, and it returns after about three more seconds of
    // riding. Opening the chat without one leaves the count alone.
    if (admobBanner->OnShow) timeWaitBanner -= kBannerSetbackByChat;
    admobBanner->Show(false);
}

void UIController::hideBannerForMenu() {
    // Taken off whether or not the banner was up: a visit at 100 seconds leaves 95, and one at 2
    // leaves -3, which lengthens the wait.
    timeWaitBanner -= kBannerSetbackByMenu;
    admobBanner->Show(false);
}

}  // namespace velmora
