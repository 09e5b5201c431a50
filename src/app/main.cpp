/*
 * Reads the command line, then builds a game and runs it in a window. The callback given to
 * `RunProgram` holds the flag variables by reference, so it sees the values that parsing stored.
 */
#include <CLI/CLI.hpp>

#include "app/game.h"
#include "platform/audio/speakers.h"
#include "platform/program/program.h"
#include "platform/render/image.h"
#include "platform/storage/data_files.h"
#include "platform/window/window.h"

namespace velmora {
namespace {

int Play(Launch launch, bool fullscreen, bool log) {
    // Resolved only when needed: with `--data-dir` given, a missing `HOME` does not matter.
    if (launch.dataDir.empty()) launch.dataDir = DefaultDataDir();
    ApplicationOptions options = OptionsFor(launch);
    options.seed = FreshSeed();
    Application game(std::move(options));
    if (log) game.log().forceOutput();
    StartGame(game);

    // Declared after the game, so it is destroyed first, while the game it was given still exists.
    Window window(game, "Velmora", fullscreen);
    if (auto icon = DecodeImage(ReadDataFile("icon.png"))) window.setIcon(std::move(*icon));
    game.service<Speakers>().openDefault();
    window.run();
    return 0;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    velmora::Launch launch;
    bool fullscreen = false;
    bool log = false;
    CLI::App commandLine("Velmora: ride skate parks on a kick scooter, land tricks, build a park of your own.");
    velmora::AddLaunchFlags(commandLine, launch);
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
    commandLine.add_flag("--log", log, "Write diagnostics to standard error");
    return velmora::RunProgram(commandLine, argc, argv, [&] { return velmora::Play(launch, fullscreen, log); });
}
