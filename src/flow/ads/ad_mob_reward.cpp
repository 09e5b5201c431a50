/*
 * Tracks the application's one rewarded video through its events, which set `Phase` as it loads,
 * shows and closes. Earning the reward only raises `OnReward`; nothing is paid here.
 */
#include "flow/ads/ad_mob_reward.h"

#include "flow/ads/ad_retry.h"
#include "platform/ads/ad_service.h"

namespace velmora {
namespace {

constexpr int kRetries = 4;

Ad& Video() {
    return app().service<AdService>().rewardedVideo();
}

}  // namespace

void AdMobReward::RequestRewardBasedVideo() {
    // The handlers are in place before the load begins, and are bound to this component's life
    // because the video outlives it.
    Video().events = {
        .loaded = whileAlive([this] { onLoaded(); }),
        .failedToLoad = whileAlive([this] { onFailedToLoad(); }),
        .rewarded = whileAlive([this] { OnReward = true; }),
        .closed = whileAlive([this] { Phase = AdPhase::ENDSHOW; }),
    };
    Phase = AdPhase::LOADING;
    Video().load(app().settings().text("ads.units.rewardedVideo"));
}

void AdMobReward::ResetHandle() {
    Video().events = {};
}

bool AdMobReward::IsLoaded() {
    return Video().isLoaded();
}

void AdMobReward::Show() {
    Phase = AdPhase::ONSHOW;
    Video().show();
}

void AdMobReward::ReLoad() {
    if (!IsLoaded() && Phase != AdPhase::LOADING) RequestRewardBasedVideo();
}

void AdMobReward::onLoaded() {
    Phase = AdPhase::LOADED;
    cntLoadFailed = 0;
}

void AdMobReward::onFailedToLoad() {
    // Failures one to four in a row each ask again; the fifth does not. A successful load starts
    // the count afresh.
    if (++cntLoadFailed <= kRetries) RetryAdLoad(*this, [this] { RequestRewardBasedVideo(); });
}

}  // namespace velmora
