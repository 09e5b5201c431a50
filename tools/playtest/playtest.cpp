/*
 * Manages the life of one game and the frame loop that the other operations rest on. `start`
 * builds the application and `quit` destroys it, with the time carried from one to the next in
 * `clock_`. `wait` and `until` measure time by counting calls to `frame`, and `frame` is also
 * where an exception logged by the game turns into a `PlaytestFailure`.
 */
#include "playtest/playtest.h"

#include <thread>

#include <fmt/format.h>

#include "flow/progress_manager.h"
#include "platform/device/device.h"
#include "platform/render/renderer.h"
#include "platform/storage/files.h"
#include "playtest/virtual_clock.h"
#include "rider/skater.h"
#include "rider/skater_state.h"

namespace velmora {
namespace {

constexpr float kLongestStart = 30;

}  // namespace

Playtest::Playtest(PlaytestOptions options) : options_(std::move(options)), clock_(kVirtualClockStart) {
    if (options_.launch.dataDir.empty()) options_.launch.dataDir = ownFolder_.path();
    start();
}

Playtest::~Playtest() {
    // Runs before the members are destroyed, so the temporary data folder still exists while the
    // game shuts down.
    quit();
}

Application& Playtest::game() {
    game_->makeCurrent();
    return *game_;
}

Skater* Playtest::findRider() {
    const auto* progress = game().scene().findComponent<ProgressManager>();
    return progress ? progress->skater.get() : nullptr;
}

Skater& Playtest::rider() {
    Skater* own = findRider();
    if (!own) throw PlaytestFailure("the player has no rider");
    return *own;
}

void Playtest::restart() {
    quit();
    // A run with seed 1 is followed by one with seed 2, so a restart is repeatable without reusing
    // the first seed.
    ++options_.seed;
    start();
}

void Playtest::frame() {
    if (game().isQuitting()) throw PlaytestFailure("the game has quit");
    if (!options_.launch.server.empty()) keepRealTime();
    game_->runFrame();
    if (afterFrame) afterFrame();
    // The hook may have made another game current, as it does in a party.
    game_->makeCurrent();
    // Taking the text out clears it, so a caller that catches the failure can go on running
    // frames.
    if (!exception_.empty()) throw PlaytestFailure("the game logged an exception: " + std::exchange(exception_, {}));
}

void Playtest::wait(float seconds) {
    for (int frames = roundToInt(seconds / kFrameTime); frames > 0; --frames) frame();
}

bool Playtest::until(const std::function<bool()>& condition, float seconds) {
    game().makeCurrent();
    // The condition is tested before the first frame and again after the last: a limit of three
    // frames gives up to four tests, and a limit of zero gives one test and no frame.
    for (int frames = roundToInt(seconds / kFrameTime); !condition(); --frames) {
        if (frames <= 0) return false;
        frame();
    }
    return true;
}

void Playtest::waitForRiding() {
    const auto isRiding = [this] {
        return findRider() && rider().skst->state == SkaterState::State::IDLE && rider().DisHigh == 0;
    };
    // The result is ignored, since the check after the wait decides.
    until(isRiding, kLongestStart);
    // A new rider is idle for a moment before it finds itself in the air.
    wait(0.6f);
    if (!until(isRiding, kLongestStart)) throw PlaytestFailure("the rider did not come to stand");
}

void Playtest::shot(const std::filesystem::path& file) {
    const std::string png = EncodePng(game().service<Renderer>().captureScreen());
    if (!ReplaceFile(file, png)) throw PlaytestFailure("cannot write " + file.string());
}

void Playtest::start() {
    ApplicationOptions options = OptionsFor(options_.launch);
    options.seed = options_.seed;
    if (options_.launch.server.empty()) options.virtualClock = clock_;
    game_ = std::make_unique<Application>(std::move(options));
    game_->log().addReceiver([this](const std::string& message, const std::string& origin, LogType type) {
        // Only the first exception is kept until `frame` reports it; later ones often follow from
        // it.
        if (type == LogType::Exception && exception_.empty()) exception_ = fmt::format("{}, in {}", message, origin);
    });
    if (options_.drawEveryFrame) game_->service<Renderer>().setAlwaysDraw(true);
    if (options_.prepare) options_.prepare(*game_);
    StartGame(*game_);
    // The fingers belonged to the previous game's input, so none may be carried into the new one.
    fingers_.clear();
    trickThrow_ = {};
}

void Playtest::quit() {
    // Read before the game is destroyed, so that a restart on the virtual clock goes on from this
    // time.
    clock_ = game().service<Device>().utcMilliseconds();
    game_->setPaused(true);
    game_.reset();
}

void Playtest::keepRealTime() {
    using Clock = std::chrono::steady_clock;
    std::this_thread::sleep_until(nextFrameAt_);
    const auto frameLength = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrameTime));
    // A slightly late frame keeps the rhythm, while a long delay is not caught up. With frames of
    // 20 ms and one due at 100, finishing the sleep at 105 makes the next due at 120; at 150 it is
    // due at 150, immediately.
    nextFrameAt_ = std::max(nextFrameAt_, Clock::now() - frameLength) + frameLength;
}

}  // namespace velmora
