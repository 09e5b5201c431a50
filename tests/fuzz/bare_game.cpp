/*
 * Runs the game on a virtual clock with a fixed seed, and turns an exception it has logged into
 * one thrown to the caller.
 */
#include "fuzz/bare_game.h"

#include <stdexcept>

#include "playtest/virtual_clock.h"

namespace velmora::fuzz {

// TempDir is the first base, so path() is ready when Application is constructed.
BareGame::BareGame() : Application({.dataDir = path(), .seed = 1, .virtualClock = kVirtualClockStart}) {
    log().setEnabled(false);
    log().addReceiver([this](const std::string& message, const std::string& /*origin*/, LogType type) {
        if (type == LogType::Exception) exception_ = message;
    });
}

void BareGame::step() {
    runFrame();
    if (!exception_.empty()) throw std::logic_error("the game logged an exception: " + exception_);
}

}  // namespace velmora::fuzz
