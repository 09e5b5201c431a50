#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/game.h"
#include "playtest/temp_dir.h"

namespace velmora {

class Skater;
class UIController;

/// A command could not be carried out, an expectation did not hold, or the game logged an exception.
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlaytestOptions {
    /// Without a data folder the game gets a new one. With a server it runs in real time.
    Launch launch;
    std::uint64_t seed = 1;
    bool drawEveryFrame = false;
    /// Runs before the first frame of every start, to set up services or a save.
    std::function<void(Application&)> prepare;
};

/// The real game with no window, on a virtual clock, played through the real input path.
/// Every operation throws `PlaytestFailure` when it fails.
class Playtest {
public:
    enum class Stick { Push, Trick };

    explicit Playtest(PlaytestOptions options = {});
    ~Playtest();

    /// Makes this game the current one, so that `app()` and `DB::instance()` are its own.
    Application& game();
    /// The player's own rider.
    Skater& rider();
    /// Null while there is none.
    Skater* findRider();
    /// The current scene's screen hub.
    UIController& hub();
    /// Quits, and starts again on the same data folder.
    void restart();

    void frame();
    void wait(float seconds);
    /// Runs frames until the condition holds; false when it has not within `seconds`.
    bool until(const std::function<bool()>& condition, float seconds);
    /// Runs frames until the player's rider stands on the ground.
    void waitForRiding();

    /// The element must be shown, and not covered.
    void tap(std::string_view name);
    void press(std::string_view name);
    void release(std::string_view name);
    /// In pixels from the top left.
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, float seconds);
    /// Holds a stick at those axis values, or lets go of it at zero.
    void stick(Stick which, Vec2 value);
    void key(std::string_view name);
    void type(const std::string& text);

    /// The names that `tap` would accept.
    std::vector<std::string> tappable();
    bool canTap(std::string_view name);
    /// The dialog's text; empty while none is shown.
    std::string dialog();
    nlohmann::json state();
    void shot(const std::filesystem::path& file);

    /// Carries out commands of the playtest language, one a line; gives what `state` commands print.
    std::string run(std::string_view script);

    /// Runs after each frame: a test with several games steps the others here.
    std::function<void()> afterFrame;

private:
    struct Finger {
        std::string holding;
        int number;
        Vec2 pressPoint;
        Vec2 point;
    };

    void start();
    void quit();
    void keepRealTime();
    Vec2 pointOf(std::string_view name);
    Finger* fingerOn(std::string_view name);
    void putFingerDown(std::string_view name, Vec2 point);
    void moveFinger(Finger& finger, Vec2 point);
    void deflect(std::string_view stickName, Vec2 value);

    TempDir ownFolder_;
    PlaytestOptions options_;
    std::int64_t clock_;
    std::unique_ptr<Application> game_;
    std::string exception_;
    std::chrono::steady_clock::time_point nextFrameAt_;
    std::vector<Finger> fingers_;
    int nextFinger_ = 0;
    Vec2 trickThrow_;
};

}  // namespace velmora
