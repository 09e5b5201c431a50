#pragma once

#include <map>
#include <string>

#include "playtest/playtest.h"

namespace velmora {

/// A player who taps, drags, types and rides at random. It throws `PlaytestFailure` when the game misbehaves.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    void play(double gameSeconds);
    /// Makes for riding as a lost player would, with the back key and whatever closes things. False when it fails.
    bool findWayOut();

    /// How often it tapped each element.
    const std::map<std::string, int>& taps() const { return taps_; }

private:
    void act();
    void tapSomething();
    void ride();
    void dragAnywhere();
    void checkBalances();
    bool isRiding();
    bool isAskedToQuit();
    Vec2 anyPoint();

    Random random_;
    Playtest playtest_;
    std::map<std::string, int> taps_;
};

}  // namespace velmora
