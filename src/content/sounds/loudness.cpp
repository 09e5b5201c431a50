/*
 * Measures how loud samples sound, in LUFS. Windows filters each channel, gathers the energy in
 * steps of 100 ms and slides a window over them; Momentary takes the highest of its readings and
 * Integrated a gated mean. All channels count with equal weight. Filters are made anew for each
 * channel, so no state passes between channels or calls.
 */
#include "content/sounds/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/audio_clip.h"

namespace velmora::loudness {
namespace {

// The floor of every reading. It equals the absolute gate in Integrated, so silent blocks never
// pass that gate.
constexpr float kSilence = -70;
constexpr float kHopSeconds = 0.1f;

// A second-order filter that carries `z1` and `z2` from one sample to the next: samples must come
// in order, and each channel needs its own copy. `z1` is updated first because it needs the old
// `z2`.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    float operator()(float input) {
        const double output = b0 * input + z1;
        z1 = b1 * input - a1 * output + z2;
        z2 = b2 * input - a2 * output;
        return static_cast<float>(output);
    }
};

// The two stages of the curve, worked out for our sample rate from their analogue prototypes.
Biquad Shelf() {
    constexpr double kHertz = 1681.974450955533, kGainDb = 3.999843853973347, kQ = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * kHertz / kSampleRate);
    const double high = std::pow(10.0, kGainDb / 20);
    const double band = std::pow(high, 0.4996667741545416);
    const double a0 = 1 + k / kQ + k * k;
    // The gain is 1 at 0 Hz and rises to `high`, about 1.585 or 4 dB, at the top.
    return {.b0 = (high + band * k / kQ + k * k) / a0,
            .b1 = 2 * (k * k - high) / a0,
            .b2 = (high - band * k / kQ + k * k) / a0,
            .a1 = 2 * (k * k - 1) / a0,
            .a2 = (1 - k / kQ + k * k) / a0};
}

Biquad HighPass() {
    constexpr double kHertz = 38.13547087602444, kQ = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * kHertz / kSampleRate);
    const double a0 = 1 + k / kQ + k * k;
    // The numerator sums to 0, so a constant offset is removed entirely.
    return {.b0 = 1, .b1 = -2, .b2 = 1, .a1 = 2 * (k * k - 1) / a0, .a2 = (1 - k / kQ + k * k) / a0};
}

float Lufs(double meanSquare) {
    return meanSquare > 0 ? std::max(static_cast<float>(-0.691 + 10 * std::log10(meanSquare)), kSilence) : kSilence;
}

// The inverse of Lufs above its floor: -20.691 gives back 0.01.
double MeanSquare(float lufs) {
    return std::pow(10.0, (lufs + 0.691) / 10);
}

}  // namespace

std::vector<float> Windows(const std::vector<Channel>& channels, float windowSeconds) {
    // The energy of each 100 ms, summed over the channels; a window is a run of them. The last, short one only
    // counts towards a window when there is no full window at all.
    const auto hop = static_cast<std::size_t>(kHopSeconds * kSampleRate);
    // Rounded, because the quotient of two floats may fall just under a whole number and
    // truncation would then lose a step.
    const auto hopsPerWindow = static_cast<std::size_t>(std::lround(windowSeconds / kHopSeconds));
    std::vector<double> hops;
    for (const Channel& channel : channels) {
        Biquad shelf = Shelf(), highPass = HighPass();
        // Rounds up to give a short last step its own entry, and only ever grows, so the sums of
        // earlier channels are kept.
        hops.resize(std::max(hops.size(), (channel.size() + hop - 1) / hop));
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const double weighted = highPass(shelf(channel[i]));
            hops[i / hop] += weighted * weighted;
        }
    }
    std::size_t length = 0;
    for (const Channel& channel : channels) length = std::max(length, channel.size());
    const std::size_t fullHops = length / hop;
    const auto window = static_cast<double>(hopsPerWindow * hop);
    // Dividing by the full window although there are fewer samples is what pads the sound with
    // silence. No channels at all give -70.
    if (fullHops < hopsPerWindow) {
        double energy = 0;
        for (const double part : hops) energy += part;
        return {Lufs(energy / window)};
    }
    std::vector<float> readings;
    double energy = 0;
    for (std::size_t last = 0; last < fullHops; ++last) {
        energy += hops[last];
        // Drops the step that leaves the window: with four steps to a window, adding step 4
        // removes step 0. Rounding can leave the sum slightly below zero, hence the clamp below.
        if (last >= hopsPerWindow) energy -= hops[last - hopsPerWindow];
        if (last + 1 >= hopsPerWindow) readings.push_back(Lufs(std::max(energy, 0.0) / window));
    }
    return readings;
}

float Momentary(const std::vector<Channel>& channels) {
    // Windows returns at least one reading, which `max` requires.
    return std::ranges::max(Windows(channels, 0.4f));
}

float Integrated(const std::vector<Channel>& channels) {
    constexpr float kAbsoluteGate = -70, kRelativeGate = -10;
    const std::vector<float> blocks = Windows(channels, 0.4f);
    const auto meanAbove = [&blocks](float gate) {
        double sum = 0;
        int count = 0;
        for (const float block : blocks) {
            if (block <= gate) continue;
            // Averages energies, not decibels: blocks of -20 and -30 give about -22.6, not -25.
            sum += MeanSquare(block);
            ++count;
        }
        return count > 0 ? Lufs(sum / count) : kSilence;
    };
    // The first pass finds the mean above -70, the second counts only blocks less than 10 under
    // it: a mean of -22.6 puts the gate at -32.6. For silence the gate would be -80, so it is held
    // at -70.
    return meanAbove(std::max(meanAbove(kAbsoluteGate) + kRelativeGate, kAbsoluteGate));
}

// `channels` must be at least 1 if there are samples. An incomplete last frame leaves the later
// channels one sample shorter, which Windows accepts.
std::vector<Channel> Deinterleave(const std::vector<float>& samples, int channels) {
    std::vector<Channel> split(channels);
    for (std::size_t i = 0; i < samples.size(); ++i) split[i % channels].push_back(samples[i]);
    return split;
}

}  // namespace velmora::loudness
