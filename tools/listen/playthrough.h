#pragma once

#include <vector>

#include "playtest/playtest.h"

namespace velmora {

/// The real game, played through its real input as in a playtest, and heard through the loopback device frame by
/// frame. Every clip is synthesised before the first frame is heard.
class Playthrough {
public:
    explicit Playthrough(PlaytestOptions options = {});

    Playtest& player() { return player_; }
    /// Interleaved stereo.
    const std::vector<float>& heard() const { return heard_; }
    /// Where, in samples of `heard`, the battle music began; 0 until it has.
    std::size_t battleMusicStart() const { return battleMusicStart_; }

private:
    void listen();

    Playtest player_;
    std::vector<float> heard_;
    bool loaded_ = false;
    std::size_t battleMusicStart_ = 0;
};

/// Rides the starter park for a minute: pushes off, bends right and left, jumps `jumpsPerMinute` times a minute, and
/// lets the wheels roll out.
void RideOwnPark(Playthrough& playthrough, float jumpsPerMinute);
/// Joins a battle with no network, rides and jumps through it, and stays to the results.
void PlayBattle(Playthrough& playthrough);

}  // namespace velmora
