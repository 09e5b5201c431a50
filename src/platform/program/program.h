#pragma once

#include <functional>

namespace CLI {
class App;
}

namespace velmora {

/// The frame of every program here: parses the command line, then returns what `run` returns. `--help` gives 0, bad
/// arguments one line and 2, an exception from `run` one line and 1.
int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& run);

}  // namespace velmora
