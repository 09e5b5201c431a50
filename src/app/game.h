#pragma once

#include <filesystem>
#include <string>

#include "platform/scene/application.h"

namespace CLI {
class App;
}

namespace velmora {

/// What the player chooses on the command line.
struct Launch {
    std::filesystem::path dataDir;
    std::filesystem::path config;
    /// "http://HOST:PORT" of a `velmora-server`; empty for the services in process.
    std::string server;
    ScreenSize screen;
};

void AddLaunchFlags(CLI::App& commandLine, Launch& launch);

/// `$XDG_DATA_HOME/velmora`.
std::filesystem::path DefaultDataDir();

/// A seed that no other game has. A new player's id is drawn from it.
std::uint64_t FreshSeed();

/// Throws `StartupError` for a settings file that cannot be used.
ApplicationOptions OptionsFor(const Launch& launch);

/// Takes the data folder and has the first frame load the park scene. Throws `StartupError` when the folder cannot be
/// written or another game holds it.
void StartGame(Application& application);

}  // namespace velmora
