/*
 * Runs the built program as a child process and judges it from outside. One test gives it bad
 * starts and checks the exit code and the one line printed. The other plays it on a virtual X
 * server, with xdotool for the keys and the mouse, and recognises each screen by the colour of its
 * pixels. The program cannot be asked where its buttons are, so a windowless twin in the same
 * state supplies the places.
 */
#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/storage/files.h"
#include "platform/ui/ui.h"
#include "playtest/playtest.h"
#include "support/child_process.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

// Shared by the X server, the window and the twin; places found in the twin fit the real window
// only while all three agree.
constexpr ScreenSize kScreen{640, 360};

/// Runs the real game to its end, and gives its exit code and what it printed.
std::pair<int, std::string> RunGame(const std::string& environment, const std::string& arguments) {
    // Standard error is joined to the output, so that error messages are read and counted too.
    ChildProcess shell(
        {"sh", "-c", fmt::format("env {} '{}' {} 2>&1", environment, ProgramBesideThisOne("velmora"), arguments)});
    std::string printed;
    // An empty line is taken for the end of the output. Reading comes before waiting, as a child
    // can block on a full pipe.
    for (std::string line; !(line = shell.readLine()).empty();) printed += line + '\n';
    return {shell.wait(), printed};
}

TEST(Program, ABadStartGivesOneClearLineAndAFailingExitCode) {
    const TempDir folder;
    const std::string dir = folder.path();
    ASSERT_TRUE(ReplaceFile(dir + "/broken.json", "{"));
    // Keeps its data folder in use until the test ends, which the "held" case relies on.
    const Playtest holder({.launch = {.dataDir = dir + "/held"}});
    // Code 2 answers arguments that make no sense, code 1 a start that fails on a file, a folder
    // or the display. The file broken.json serves twice, as a config that does not parse and as a
    // parent that is no folder.
    const struct {
        std::string arguments;
        int code;
        const char* says;
    } cases[] = {
        {"--sideways", 2, "--sideways"},
        {"--size 12", 2, "1280x720"},
        {"--server ftp://x", 2, "http://"},
        {"--data-dir " + dir + " --config " + dir + "/broken.json", 1, "broken.json"},
        {"--data-dir " + dir + "/broken.json/below", 1, "below"},
        {"--data-dir " + dir + "/held", 1, "held"},
        {"--data-dir " + dir, 1, "display"},
    };
    for (const auto& c : cases) {
        // With the display variables removed no window can open, which is what the last case
        // needs.
        const auto [code, printed] = RunGame("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", c.arguments);
        EXPECT_EQ(code, c.code) << c.arguments;
        EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
        EXPECT_NE(printed.find(c.says), std::string::npos) << printed;
    }
}

/// An X server whose screen can be read from a file.
class Display {
public:
    // With -displayfd the server picks a free display number and prints it once it is ready, so
    // reading that line also waits for the start. With -noreset it does not start over when its
    // last client leaves, as xdotool does after its commands.
    Display()
        : server_({"Xvfb", "-displayfd", "1", "-noreset", "-fbdir", folder_.path(), "-screen", "0",
                   fmt::format("{}x{}x24", kScreen.width, kScreen.height)}),
          variable_("DISPLAY=:" + server_.readLine()) {}
    ~Display() { server_.stop(SIGTERM); }

    const std::string& variable() const { return variable_; }

    void xdotool(const std::string& commands) const {
        ChildProcess({"sh", "-c", fmt::format("{} xdotool {}", variable_, commands)}).wait();
    }

    /// Waits until some pixel of the region passes the test of its red, green and blue.
    bool shows(DrawRect region, bool (*test)(int, int, int), std::chrono::seconds patience = 60s) const {
        for (const auto end = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < end;) {
            if (showsNow(region, test)) return true;
            std::this_thread::sleep_for(30ms);
        }
        return false;
    }

private:
    bool showsNow(DrawRect region, bool (*test)(int, int, int)) const {
        // The pixels are the end of the file, 4 * 640 * 360 = 921600 bytes, so whatever stands
        // before them need not be parsed.
        const std::string file = ReadFile(folder_.path() / "Xvfb_screen0").value();
        const std::string_view pixels =
            std::string_view(file).substr(file.size() - std::size_t{4} * kScreen.width * kScreen.height);
        for (int y = roundToInt(region.min.y); y < roundToInt(region.max.y); ++y) {
            for (int x = roundToInt(region.min.x); x < roundToInt(region.max.x); ++x) {
                const auto channel = [&](int index) {
                    // Pixel (10, 2) starts at byte 4 * (2 * 640 + 10) = 5160. The cast matters
                    // where char is signed, as 240 would read as a negative number.
                    return static_cast<unsigned char>(pixels[4 * (y * kScreen.width + x) + index]);
                };
                // The bytes of a pixel lie in the order blue, green, red.
                if (test(channel(2), channel(1), channel(0))) return true;
            }
        }
        return false;
    }

    // The order of these members matters: the server needs the folder's path, and the variable
    // needs the server's first line. Destruction runs the other way, so the folder goes last.
    TempDir folder_;
    ChildProcess server_;
    std::string variable_;
};

bool IsAccent(int red, int green, int blue) {
    return red > 240 && green > 130 && green < 190 && blue < 50;
}
bool IsLandedScore(int red, int green, int blue) {
    return red < 20 && green > 235 && blue > 235;
}

/// Where the elements are, asked of a game of the same size that has no window.
DrawRect Around(Playtest& twin, std::string_view name) {
    for (const Ui::Tappable& element : twin.game().service<Ui>().tappables()) {
        if (element.name == name) return {element.point - Vec2{14, 14}, element.point + Vec2{14, 14}};
    }
    throw PlaytestFailure("no such element");
}

TEST(Program, IsPlayedWithRealKeysInARealWindowAndQuitsCleanly) {
    Playtest twin({.launch = {.screen = kScreen}});
    twin.waitForRiding();
    const DrawRect jumpButton = Around(twin, "btnOllie");
    // Brings up the question whether to quit, so that btnYes exists in the twin.
    twin.key("Escape");
    const DrawRect yesButton = Around(twin, "btnYes");

    const Display display;
    const TempDir dataDir;
    // The graphics driver leaks, and is unloaded before LeakSanitizer could tell that the leaks are the driver's.
    ChildProcess game({"env", "-u", "WAYLAND_DISPLAY", "LANG=C", "ASAN_OPTIONS=detect_leaks=0", display.variable(),
                       ProgramBesideThisOne("velmora"), "--data-dir", dataDir.path(), "--size",
                       fmt::format("{}x{}", kScreen.width, kScreen.height)});
    // Keys sent before the game is up would be lost, so each input waits for the screen it belongs
    // to.
    ASSERT_TRUE(display.shows(jumpButton, IsAccent)) << "the riding display";

    display.xdotool("mousemove 320 100 keydown w sleep 1.5 keyup w keydown space sleep 0.4 keyup space");
    ASSERT_TRUE(display.shows({{0, 40}, {200, 100}}, IsLandedScore)) << "the score of the landed trick";

    display.xdotool("key Escape");
    ASSERT_TRUE(display.shows(yesButton, IsAccent)) << "the question whether to quit";
    // Adding 14 to the corner gives back the middle of the square that Around made.
    display.xdotool(
        fmt::format("mousemove {} {} click 1", roundToInt(yesButton.min.x + 14), roundToInt(yesButton.min.y + 14)));
    // Waits for the exit first, so that the file is looked for only after the game has finished.
    EXPECT_EQ(game.wait(), 0);
    EXPECT_TRUE(std::filesystem::exists(dataDir.path() / "prefs.json"));
}

}  // namespace
}  // namespace velmora
