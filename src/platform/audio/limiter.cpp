#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

/// Long enough that the ramp down is heard as a sound growing less loud, not as a click.
constexpr float kLookAheadSeconds = 0.005f;
/// How long the gain takes to win back two thirds of what it gave up: slow enough not to shape the waves of the bass,
/// quick enough that the wheels and the music are back, and do not pump, while a landing still rings.
constexpr float kReleaseSeconds = 0.15f;

}  // namespace

// Why the ceiling holds: a frame comes out `window_ - 1` frames after it went in, at the mean of the last `window_`
// lowest envelopes. Each of those is the lowest over a window that contains the frame, so none is above the gain
// that the frame needs.
Limiter::Limiter(int sampleRate)
    : window_(static_cast<std::size_t>(std::lround(kLookAheadSeconds * static_cast<float>(sampleRate)))),
      release_(1 - std::exp(-1 / (kReleaseSeconds * static_cast<float>(sampleRate)))),
      delayed_(2 * window_, 0.0f),
      lows_(window_),
      held_(window_, 1.0f),
      heldSum_(static_cast<double>(window_)) {}

void Limiter::process(std::span<float> stereo) {
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
        const float needed = peak > kCeiling ? kCeiling / peak : 1;
        gain_ = gainFor(needed);
        const std::size_t slot = 2 * (frame_ % window_);
        delayed_[slot] = stereo[i];
        delayed_[slot + 1] = stereo[i + 1];
        // The oldest frame in the delay goes out.
        const std::size_t oldest = 2 * ((frame_ + 1) % window_);
        // The clamp only takes off what rounding can leave over.
        stereo[i] = std::clamp(delayed_[oldest] * gain_, -kCeiling, kCeiling);
        stereo[i + 1] = std::clamp(delayed_[oldest + 1] * gain_, -kCeiling, kCeiling);
        ++frame_;
    }
}

float Limiter::gainFor(float needed) {
    envelope_ = std::min(needed, envelope_ + (1 - envelope_) * release_);
    const float low = lowestEnvelope(envelope_);
    float& held = held_[frame_ % window_];
    heldSum_ += low - held;
    held = low;
    return std::min(static_cast<float>(heldSum_ / static_cast<double>(window_)), 1.0f);
}

float Limiter::lowestEnvelope(float envelope) {
    const auto at = [this](std::size_t index) -> Low& { return lows_[(lowsFront_ + index) % window_]; };
    while (lowsCount_ > 0 && at(lowsCount_ - 1).envelope >= envelope) --lowsCount_;
    if (lowsCount_ > 0 && at(0).frame + window_ <= frame_) {
        lowsFront_ = (lowsFront_ + 1) % window_;
        --lowsCount_;
    }
    at(lowsCount_++) = {frame_, envelope};
    return at(0).envelope;
}

}  // namespace velmora
