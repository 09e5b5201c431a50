#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/application.h"

namespace velmora {

class GameSound;
class Speakers;

/// Hears a scene's sound as the player would: the game's own sound component, played through the loopback device in
/// step with the frames.
class Listener {
public:
    /// Gives `game`'s scene the sound of a scene and waits for every clip. The effects and music must be registered.
    explicit Listener(Application& game);

    GameSound& sound() { return *sound_; }

    /// Runs frames for `seconds`, calling `each` before each one with the time since this call.
    void play(float seconds, const std::function<void(float)>& each = {});
    /// Interleaved stereo, since the listener was made or last emptied.
    std::vector<float>& heard() { return heard_; }

private:
    Application& game_;
    Speakers& speakers_;
    GameSound* sound_;
    std::vector<float> heard_;
};

}  // namespace velmora

namespace velmora {

/// The largest sample, of either sign.
float PeakOf(const std::vector<float>& samples);
/// Loudness of interleaved stereo, in LUFS: its loudest 400 ms, and the whole as a meter gates it.
float MomentaryOf(const std::vector<float>& stereo);
float IntegratedOf(const std::vector<float>& stereo);

/// How much of a wave a small speaker loses, that plays nothing under 200 Hz: in dB of its power.
float SmallSpeakerLoss(const std::vector<float>& wave);

/// How loud one effect is heard when the rules play it at `volume`: its loudest moment.
float HeardEffect(Listener& listener, std::string_view clip, float volume);
/// How loud the wheels are heard at a steady `speed`.
float HeardRolling(Listener& listener, float speed);
/// How loud the battle music is heard over the first minute of a battle, from its start.
float HeardBattleMusic(Listener& listener);
/// How loud the waiting music is heard over a minute, once it has faded in.
float HeardWaitingMusic(Listener& listener);

}  // namespace velmora
