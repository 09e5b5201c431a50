#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/math/random.h"
#include "platform/math/scalar.h"

namespace velmora::synth {

/// Mono samples at `kSampleRate`.
using Wave = std::vector<float>;

inline constexpr float kTick = 1.0f / kSampleRate;

constexpr std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

/// Samples a function of the time in seconds.
template <class Signal>
Wave Render(float seconds, Signal signal) {
    Wave wave(SampleCount(seconds));
    for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = signal(static_cast<float>(i) * kTick);
    return wave;
}

inline float Decay(float time, float halfLife) {
    return std::exp2(-time / halfLife);
}
inline float Sine(float cycles) {
    return std::sin(2 * kPi * (cycles - std::floor(cycles)));
}
/// Of a MIDI note number.
inline float Frequency(int note) {
    return 440 * std::exp2(static_cast<float>(note - 69) / 12);
}

class Noise {
public:
    explicit Noise(std::uint64_t seed) : random_(seed) {}

    float operator()() { return random_.real(-1, 1); }

private:
    Random random_;
};

/// Keeps its phase, so that the frequency may glide.
class Oscillator {
public:
    float sine(float hertz) { return Sine(advance(hertz)); }
    /// With its step rounded off against aliasing.
    float saw(float hertz);

private:
    float advance(float hertz);

    float phase_ = 0;
};

/// A resonant two-pole filter whose frequency may sweep.
class Filter {
public:
    explicit Filter(float resonance = 0.7f) : damping_(1 / resonance) {}

    float low(float input, float hertz);
    float band(float input, float hertz);
    float high(float input, float hertz);

private:
    void run(float input, float hertz);

    float damping_;
    float hertz_ = 0, gain_ = 0;
    float bandState_ = 0, lowState_ = 0;
    float band_ = 0, low_ = 0;
};

/// One way in which a struck thing rings.
struct Mode {
    float hertz, level, halfLife;
};

Wave Strike(float seconds, const std::vector<Mode>& modes);
/// Noise round one frequency that dies away.
Wave Burst(float seconds, float hertz, float halfLife);
/// A falling tone: a drum, or something heavy meeting the ground.
Wave Thump(float seconds, float fromHertz, float toHertz, float halfLife);

/// Adds `part` from `atSeconds` on; what does not fit is left out.
void Mix(Wave& into, const Wave& part, float atSeconds, float level);
void FadeEdges(Wave& wave, float inSeconds, float outSeconds);
/// Blends the end into the beginning and cuts it off, so that the wave repeats without a seam.
void MakeLoop(Wave& wave, float overlapSeconds);

/// Turns a loop round so that it starts where it crosses zero, and so can start without a click.
void StartOnZero(Wave& loop);

/// In LUFS, of the channels played together.
using Measure = float (*)(const std::vector<Wave>& channels);

/// Scales the channels so that `measure` reads `lufs` of them, as far as the loudest sample stays under full scale.
Sound Master(const std::vector<Wave>& channels, float lufs, Measure measure);

}  // namespace velmora::synth
