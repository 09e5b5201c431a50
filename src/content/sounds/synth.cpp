/*
 * Builds sounds by calculation and turns them into 16-bit samples. The oscillator, the noise and
 * the filter produce one value per call, `Render` calls them once for each sample in time order,
 * and the helpers then mix, fade and loop the resulting waves. `Master` comes last, as it sets the
 * final level. Oscillators and filters carry state from sample to sample, so each voice needs its
 * own.
 */
#include "content/sounds/synth.h"

#include <algorithm>

namespace velmora::synth {

// Dropping the whole cycles keeps the phase from 0 up to 1, so precision does not fade in a long
// sound.
float Oscillator::advance(float hertz) {
    phase_ += hertz * kTick;
    phase_ -= std::floor(phase_);
    return phase_;
}

// A plain ramp falls from 1 to -1 in one sample; here the samples within one step of the fall are
// bent towards the middle. With a width of 0.01 and a phase of 0.005, `after` is 0.5 and the
// output is -0.99 + 0.25 = -0.74. `hertz` must be above zero, as the width is a divisor.
float Oscillator::saw(float hertz) {
    const float phase = advance(hertz);
    const float width = hertz * kTick;
    const float after = std::max(1 - phase / width, 0.0f);
    const float before = std::max(1 - (1 - phase) / width, 0.0f);
    return 2 * phase - 1 + after * after - before * before;
}

void Filter::run(float input, float hertz) {
    // The tangent is worked out again only when the frequency changes. The cap at 0.45 cycles a
    // sample stays clear of 0.5, where the tangent has its pole.
    if (hertz != hertz_) gain_ = std::tan(kPi * std::min(hertz * kTick, 0.45f));
    hertz_ = hertz;
    band_ = (bandState_ + gain_ * (input - lowState_)) / (1 + gain_ * (gain_ + damping_));
    low_ = lowState_ + gain_ * band_;
    // Both outputs are taken from the old states, so the states may move on only now.
    bandState_ = 2 * band_ - bandState_;
    lowState_ = 2 * low_ - lowState_;
}

float Filter::low(float input, float hertz) {
    run(input, hertz);
    return low_;
}

float Filter::band(float input, float hertz) {
    run(input, hertz);
    return band_ * damping_;
}

// What the low and band outputs leave over: the three add up to the input.
float Filter::high(float input, float hertz) {
    run(input, hertz);
    return input - band_ * damping_ - low_;
}

Wave Strike(float seconds, const std::vector<Mode>& modes) {
    return Render(seconds, [&modes](float time) {
        float sum = 0;
        for (const Mode& mode : modes) sum += mode.level * Sine(mode.hertz * time) * Decay(time, mode.halfLife);
        return sum;
    });
}

Wave Burst(float seconds, float hertz, float halfLife) {
    // Seeded from the frequency, so the same arguments give the same burst every time.
    Noise noise(static_cast<std::uint64_t>(hertz));
    Filter filter(0.9f);
    return Render(seconds, [&](float time) { return 2 * filter.band(noise(), hertz) * Decay(time, halfLife); });
}

Wave Thump(float seconds, float fromHertz, float toHertz, float halfLife) {
    Oscillator tone;
    return Render(seconds, [&](float time) {
        // The pitch falls three times as fast as the loudness. From 200 to 40 hertz, one
        // `halfLife` leaves an eighth of the way: 40 + 160 / 8 = 60.
        return tone.sine(lerp(toHertz, fromHertz, Decay(time, halfLife / 3))) * Decay(time, halfLife);
    });
}

void Mix(Wave& into, const Wave& part, float atSeconds, float level) {
    // A start beyond the end is pulled back to the end, so that the unsigned subtraction below
    // gives 0 and does not wrap.
    const std::size_t start = std::min(SampleCount(atSeconds), into.size());
    const std::size_t count = std::min(part.size(), into.size() - start);
    for (std::size_t i = 0; i < count; ++i) into[start + i] += part[i] * level;
}

void FadeEdges(Wave& wave, float inSeconds, float outSeconds) {
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float sinceStart = static_cast<float>(i) * kTick;
        const float untilEnd = static_cast<float>(wave.size() - 1 - i) * kTick;
        wave[i] *= smoothStep(0, inSeconds, sinceStart) * smoothStep(0, outSeconds, untilEnd);
    }
}

// The first sample becomes the one that followed the new last sample, which hides the seam. Square
// roots keep the power even for unrelated signals: a share of 0.25 gives weights 0.5 and 0.866,
// whose squares add up to 1. The wave must be at least as long as the overlap.
void MakeLoop(Wave& wave, float overlapSeconds) {
    const std::size_t overlap = SampleCount(overlapSeconds);
    const std::size_t length = wave.size() - overlap;
    for (std::size_t i = 0; i < overlap; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(overlap);
        wave[i] = wave[i] * std::sqrt(share) + wave[length + i] * std::sqrt(1 - share);
    }
    wave.resize(length);
}

void StartOnZero(Wave& loop) {
    std::size_t crossing = 0;
    while (crossing + 1 < loop.size() && (loop[crossing] < 0) == (loop[crossing + 1] < 0)) ++crossing;
    // Of the two samples round the crossing, the one nearer zero is taken: with -0.3 and 0.1 the
    // loop starts at the 0.1.
    if (crossing + 1 < loop.size() && std::abs(loop[crossing + 1]) < std::abs(loop[crossing])) ++crossing;
    std::ranges::rotate(loop, loop.begin() + static_cast<std::ptrdiff_t>(crossing));
    loop.front() = 0;
}

Sound Master(const std::vector<Wave>& channels, float lufs, Measure measure) {
    constexpr float kCeiling = 0.98f;
    float loudest = 1e-6f;
    for (const Wave& channel : channels) {
        for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
    }
    // The smaller gain wins. Raising -20 to -14 LUFS asks for about 2, but a peak of 0.7 allows
    // only 0.98 / 0.7 = 1.4. The floor under `loudest` keeps silence from dividing by zero.
    const float gain = 32767 * std::min(std::pow(10.0f, (lufs - measure(channels)) / 20), kCeiling / loudest);
    Sound sound{.channels = static_cast<int>(channels.size())};
    sound.samples.reserve(channels.size() * channels.front().size());
    // Samples are interleaved frame by frame, so no channel may be shorter than the first.
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        for (const Wave& channel : channels) sound.samples.push_back(static_cast<std::int16_t>(channel[i] * gain));
    }
    return sound;
}

}  // namespace velmora::synth
