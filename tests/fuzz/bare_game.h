#pragma once

#include <string>

#include "platform/scene/application.h"
#include "playtest/temp_dir.h"

namespace velmora::fuzz {

/// An empty, silent application with a data folder of its own.
class BareGame : private TempDir, public Application {
public:
    BareGame();

    /// Runs a frame, and throws when the game has logged an exception.
    void step();

private:
    std::string exception_;
};

}  // namespace velmora::fuzz
