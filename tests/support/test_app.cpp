/*
 * Builds a test application with its log output off, counting logged exceptions and failing the
 * test on unexpected ones, and steps it by whole frames.
 */
#include "support/test_app.h"

#include <gtest/gtest.h>

#include "playtest/virtual_clock.h"

namespace velmora {

TestApp::TestApp(std::uint64_t seed)
    : Application({.dataDir = path(), .seed = seed, .virtualClock = kVirtualClockStart}) {
    log().setEnabled(false);
    log().addReceiver([this](const std::string& message, const std::string& origin, LogType type) {
        if (type != LogType::Exception) return;
        ++exceptionCount;
        if (!expectsExceptions) ADD_FAILURE() << origin << ": " << message;
    });
}

void TestApp::runFor(float seconds) {
    // Rounds to whole frames, so zero or negative seconds run none.
    for (int frames = roundToInt(seconds / kFrameTime); frames > 0; --frames) runFrame();
}

}  // namespace velmora
