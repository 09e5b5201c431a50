/*
 * Turns command-line text into a `Launch`, the `Launch` into application options, and a built
 * application into a started game. The flags write into the caller's `Launch` while CLI11 parses,
 * so it has to outlive the parser and is read only afterwards. Badly formed sizes and server
 * addresses are refused during parsing, before an application exists.
 */
#include "app/game.h"

#include <cstdlib>
#include <random>
#include <regex>

#include <CLI/CLI.hpp>

#include "content/content.h"
#include "platform/cloud/cloud.h"
#include "platform/storage/preferences.h"
#include "state/store/z_crypto_extensions.h"

namespace velmora {
namespace {

constexpr int kSmallestScreenSide = 120;
constexpr int kLargestScreenSide = 8192;

ScreenSize ParseScreenSize(const std::string& text) {
    std::smatch sides;
    if (std::regex_match(text, sides, std::regex(R"((\d{1,5})x(\d{1,5}))"))) {
        // Five digits at most keep `std::stoi` within range. The limits ignore orientation:
        // 120x8192 and 8192x120 both pass, while 640x100 fails on its shorter side.
        const ScreenSize size{std::stoi(sides[1]), std::stoi(sides[2])};
        const auto [shorter, longer] = std::minmax(size.width, size.height);
        if (shorter >= kSmallestScreenSide && longer <= kLargestScreenSide) return size;
    }
    throw CLI::ValidationError("--size", "expected a size such as 1280x720");
}

// CLI11 takes an empty result as acceptance and any other text as the error to show.
std::string CheckServer(const std::string& url) {
    const bool valid = std::regex_match(url, std::regex(R"(https?://([\w.-]+|\[[\da-fA-F:]+\])(:\d{1,5})?/?)"));
    return valid ? "" : "expected an address such as http://example.org:8470";
}

}  // namespace

void AddLaunchFlags(CLI::App& commandLine, Launch& launch) {
    commandLine.add_option("--data-dir", launch.dataDir, "The folder of the save")->type_name("DIR");
    commandLine.add_option("--server", launch.server, "A velmora-server to play on")
        ->type_name("URL")
        ->check(CheckServer);
    commandLine.add_option("--config", launch.config, "A JSON file that overrides settings")->type_name("FILE");
    const auto setSize = [&launch](const std::string& text) { launch.screen = ParseScreenSize(text); };
    commandLine.add_option_function<std::string>("--size", setSize, "The screen in pixels")->type_name("WxH");
}

std::filesystem::path DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset.
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "velmora";
    const char* home = std::getenv("HOME");
    if (!home) throw StartupError("there is no home folder; name a folder for the save with --data-dir");
    return std::filesystem::path(home) / ".local/share/velmora";
}

std::uint64_t FreshSeed() {
    std::random_device entropy;
    // Each draw gives 32 bits; the first is widened before the shift, which would be undefined on
    // a 32-bit value.
    return std::uint64_t{entropy()} << 32 | entropy();
}

ApplicationOptions OptionsFor(const Launch& launch) {
    ApplicationOptions options{.dataDir = launch.dataDir, .screen = launch.screen};
    if (!launch.config.empty()) options.settings.overrideFrom(launch.config);
    // Applied after the settings file, so `--server` wins over a `cloud.server` given there.
    if (!launch.server.empty()) options.settings.set("cloud.server", launch.server);
    return options;
}

void StartGame(Application& application) {
    // Made now, so that what is wrong with the folder or the settings stops the start.
    application.service<Preferences>();
    application.service<ZCryptoExtensions>();
    application.service<Cloud>();
    RegisterContent(application.resources());
    application.scene().load("SoloPark");
}

}  // namespace velmora
