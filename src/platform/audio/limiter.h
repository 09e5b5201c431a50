#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace velmora {

/// Keeps interleaved stereo under a ceiling, so that nothing clips however many sounds meet. It looks a few
/// milliseconds ahead: the gain comes down along a straight ramp that ends as the peak arrives, holds while the peak
/// passes, and rises again slowly. Both channels share one gain, so that a sound keeps its place between the speakers.
/// What comes out is `delayFrames()` late.
class Limiter {
public:
    explicit Limiter(int sampleRate);

    /// In place.
    void process(std::span<float> stereo);

    std::size_t delayFrames() const { return window_ - 1; }
    /// The gain given to the last frame that came out.
    float gain() const { return gain_; }

    /// The loudest sample that comes out: 1 dB under full scale, which leaves room for the peaks between samples.
    static constexpr float kCeiling = 0.891f;

private:
    struct Low {
        std::size_t frame;
        float envelope;
    };

    /// The gain for the frame that comes out, given the gain that the frame going in needs.
    float gainFor(float needed);
    /// The lowest envelope of the last `window_` frames.
    float lowestEnvelope(float envelope);

    std::size_t window_;
    float release_;
    /// The gain that the frames going in need, let up slowly after each peak.
    float envelope_ = 1;
    /// The last `window_` frames that went in.
    std::vector<float> delayed_;
    /// The envelope's lows of the last `window_` frames, later and higher from front to back, in a ring.
    std::vector<Low> lows_;
    std::size_t lowsFront_ = 0, lowsCount_ = 0;
    /// The last `window_` of those lowest envelopes, and their sum: their mean is the gain.
    std::vector<float> held_;
    double heldSum_;
    std::size_t frame_ = 0;
    float gain_ = 1;
};

}  // namespace velmora
