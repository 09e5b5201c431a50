/*
 * Keeps an interstitial at hand by requesting the next as soon as one is closed. Failures are
 * counted from the last closing, and the first two each lead to another request after a pause.
 */
#include "flow/ads/ad_mob_interstitial.h"

#include "flow/ads/ad_retry.h"
#include "platform/ads/ad_service.h"

namespace velmora {
namespace {

constexpr int kRetries = 2;

}  // namespace

AdMobInterstitial& AdMobInterstitial::instance() {
    return *Ref(app().scene().findComponent<AdMobInterstitial>());
}

void AdMobInterstitial::awake() {
    if (&instance() != this) {
        // A duplicate leaves before it reaches the ad service, so the ad held by the surviving
        // instance is not disturbed.
        object().destroy();
        return;
    }
    app().service<AdService>().initialise(app().settings().text("ads.application"));
    app().scene().keepAcrossLoads(object());
    RequestInterstitial();
}

void AdMobInterstitial::RequestInterstitial() {
    // The old ad has an object of its own, which would otherwise stay behind when the reference is
    // replaced.
    if (interstitial_) interstitial_->object().destroy();
    interstitial_ = AdService::create(Ad::Format::Interstitial);
    interstitial_->events.closed = [this] {
        cntLoadFailed = 0;
        RequestInterstitial();
    };
    interstitial_->events.failedToLoad = [this] {
        if (++cntLoadFailed <= kRetries) RetryAdLoad(*this, [this] { RequestInterstitial(); });
    };
    interstitial_->load(app().settings().text("ads.units.interstitial"));
}

bool AdMobInterstitial::IsLoaded() const {
    return interstitial_->isLoaded();
}

void AdMobInterstitial::Show() {
    interstitial_->show();
}

}  // namespace velmora
