/*
 * Plays one script against one game, handing each line to `Playtest::run` and printing what it
 * gives before the next line is read. The loop ends with the script or as soon as the game is
 * quitting, and a failure leaves it with the number of its line added.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/program/program.h"
#include "playtest/playtest.h"

namespace velmora {
namespace {

void Play(Playtest& playtest, std::istream& script) {
    int number = 1;
    for (std::string line; !playtest.game().isQuitting() && std::getline(script, line); ++number) {
        try {
            std::cout << playtest.run(line) << std::flush;
        } catch (const PlaytestFailure& failure) {
            // The line that makes the game quit may itself fail, because `frame` throws once the
            // game is quitting. That is taken as the end of the run.
            if (!playtest.game().isQuitting())
                throw PlaytestFailure(fmt::format("line {}: {}", number, failure.what()));
        }
    }
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    velmora::PlaytestOptions options;
    std::string scriptName;
    CLI::App commandLine("Plays the real game with no window, following a script. See docs/testing.md.");
    velmora::AddLaunchFlags(commandLine, options.launch);
    // The option is kept because a seed of 1 given by hand looks just like the default; only
    // `empty()` tells them apart.
    const auto* seed = commandLine.add_option("--seed", options.seed, "The same seed and script give the same run");
    commandLine.add_flag("--draw", options.drawEveryFrame, "Draw every frame, not only for pictures");
    commandLine.add_option("SCRIPT", scriptName, "A file of commands, or - for standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));

    return velmora::RunProgram(commandLine, argc, argv, [&] {
        // Players of one server must not all be the same one.
        if (seed->empty() && !options.launch.server.empty()) options.seed = velmora::FreshSeed();
        // For `-` this stream is left unread and standard input is used.
        std::ifstream file(scriptName);
        velmora::Playtest playtest(options);
        velmora::Play(playtest, scriptName == "-" ? std::cin : file);
        return 0;
    });
}
