/*
 * Averages the frame rate over twenty half-second samples and turns the light's shadows off if the
 * result is below the limit. The timer set in `start` clears `onWait`; from then on `update`
 * passes each sample to `count`, until `countNum` reaches the limit. `removeBot` shares no state
 * with this.
 */
#include "rider/camera/fps_view.h"

#include <fmt/format.h>

#include "battle/bots/skater_ai.h"
#include "platform/render/light.h"
#include "platform/scene/application.h"
#include "platform/scene/game_object.h"
#include "rider/skater.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr float kWarmUpSeconds = 5;
constexpr double kSampleSeconds = 0.5;
constexpr int kSamples = 20;
constexpr float kSlowestRateWithShadows = 10;

}  // namespace

void FpsView::start() {
    invoke("endWait", kWarmUpSeconds, [this] { onWait = false; });
}

void FpsView::update() {
    ++frameCount;
    const double elapsed = app().time().real - prevTime;
    if (elapsed < kSampleSeconds) return;
    // The window is closed and reset during the warm-up too, so the first counted sample covers
    // one window and not the whole wait. For example, 15 frames in 0.5 s count as 30.
    if (!onWait && countNum < kSamples) count(static_cast<float>(frameCount / elapsed));
    frameCount = 0;
    prevTime = app().time().real;
}

void FpsView::count(float fps) {
    totalNum += fps;
    if (++countNum < kSamples) return;
    const float average = totalNum / kSamples;
    LogInfo(fmt::format("FPS-AVERAGE: {}", average));
    if (average < kSlowestRateWithShadows) light->shadows = false;
}

void FpsView::removeBot(Skater& sk) {
    sk.skai->ToPause(true);
    sk.object().setActive(false);
    DB& db = DB::instance();
    const auto place = std::ranges::find_if(db.Skaters, [&](const Ref<Skater>& rider) { return rider.get() == &sk; });
    // The list is edited by position; a rider that is not in it leaves it unchanged.
    if (place != db.Skaters.end()) db.RemoveSkaterAt(static_cast<std::size_t>(place - db.Skaters.begin()));
}

}  // namespace velmora
