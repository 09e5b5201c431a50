/*
 * Runs one advertisement from loading to closing. A load answers after a short wait through an
 * event; showing anything but a banner uses that load up and registers the advertisement with
 * AdService as the one covering the screen. A video then counts down frame by frame and raises
 * `rewarded` only if its card stays up to the end.
 */
#include "platform/ads/ad.h"

#include <cmath>

#include "platform/ads/ad_service.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"

namespace velmora {
namespace {

constexpr float kLoadSeconds = 0.2f;

// By value, since a handler may replace the events or destroy the advertisement.
void Raise(Action event) {  // NOLINT(performance-unnecessary-value-param)
    if (event) event();
}

}  // namespace

void Ad::awake() {
    if (!btnCloseAd) return;
    btnCloseAd->onClick = [this] { close(); };
    btnCloseAd->bindKeys({Key::Escape});
}

void Ad::load(const std::string& unit) {
    // The service is asked now, not after the wait, so it must be initialised before this call.
    startRoutine(answerLoad(app().service<AdService>().isInitialised() && !unit.empty()));
}

Routine Ad::answerLoad(bool isFilled) {
    co_await WaitRealSeconds(kLoadSeconds);
    loaded_ = isFilled;
    // bannerWanted_ starts out true, so a banner appears on loading even without show(), unless
    // hide() came first.
    if (format == Format::Banner) card->setActive(loaded_ && bannerWanted_);
    Raise(loaded_ ? events.loaded : events.failedToLoad);
}

void Ad::show() {
    bannerWanted_ = true;
    if (!loaded_) return;
    card->setActive(true);
    if (format == Format::Banner) return;
    loaded_ = false;
    app().service<AdService>().fullScreen_ = this;
    if (format == Format::RewardedVideo) startRoutine(play());
}

void Ad::hide() {
    bannerWanted_ = false;
    card->setActive(false);
}

bool Ad::isOnScreen() const {
    return card->activeSelf();
}

Routine Ad::play() {
    goRewarded->setActive(false);
    txSecondsLeft->object().setActive(true);
    float played = 0;
    while (played < kVideoSeconds) {
        progress->anchorMax.x = played / kVideoSeconds;
        // Rounding up shows 5 down to 1 and never 0: after 4.2 seconds, the remaining 0.8 reads as
        // 1.
        txSecondsLeft->setText(std::to_string(static_cast<int>(std::ceil(kVideoSeconds - played))));
        co_await NextFrame();
        if (!isOnScreen()) co_return;
        played += app().time().realDelta;
    }
    progress->anchorMax.x = 1;
    txSecondsLeft->object().setActive(false);
    goRewarded->setActive(true);
    Raise(events.rewarded);
}

void Ad::close() {
    hide();
    Raise(events.closed);
}

}  // namespace velmora
