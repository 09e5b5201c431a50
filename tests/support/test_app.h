#pragma once

#include "platform/scene/application.h"
#include "playtest/temp_dir.h"

namespace velmora {

/// An empty application on a virtual clock, with a data folder of its own. A logged exception fails the test.
class TestApp : private TempDir, public Application {
public:
    explicit TestApp(std::uint64_t seed = 1);

    void runFor(float seconds);

    /// Set by a test that provokes exceptions; they are counted instead.
    bool expectsExceptions = false;
    int exceptionCount = 0;
};

}  // namespace velmora
