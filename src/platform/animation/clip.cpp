/*
 * Evaluates animation curves as cubics through their keys. Slopes are worked out once, on
 * construction, and sample() then reads every curve of a clip at one time. Key times count passes
 * through the clip, not seconds, and must be in ascending order for the search in valueAt().
 */
#include "platform/animation/clip.h"

#include "platform/math/scalar.h"

namespace velmora {
namespace {

using Key = Curve::Key;

/// The harmonic mean of the two neighbouring slopes keeps the curve between its keys.
float SlopeAt(const Key& before, const Key& key, const Key& after) {
    const float in = (key.value - before.value) / (key.time - before.time);
    const float out = (after.value - key.value) / (after.time - key.time);
    // Slopes of 1 and 3 give 1.5; a peak, a dip or a level neighbour gives 0.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

/// The keys of the pass before and the pass after give the seam its slopes.
std::vector<Key> ThreePasses(const std::vector<Key>& keys) {
    std::vector<Key> repeated;
    for (const float pass : {-1.0f, 0.0f, 1.0f}) {
        for (const Key& key : keys) repeated.push_back({key.time + pass, key.value});
    }
    return repeated;
}

float Hermite(const Key& from, const Key& to, float time) {
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // This is 0 at both keys, so the slopes shape the curve without moving it off its keys.
    const float bend = span * t * (1 - t) * ((1 - t) * from.slope - t * to.slope);
    return lerp(from.value, to.value, smoothStep(0, 1, t)) + bend;
}

}  // namespace

Curve::Curve(std::vector<Key> keys, bool loops) : keys_(std::move(keys)) {
    if (loops && keys_.size() > 1) keys_ = ThreePasses(keys_);
    for (std::size_t i = 1; i + 1 < keys_.size(); ++i) keys_[i].slope = SlopeAt(keys_[i - 1], keys_[i], keys_[i + 1]);
}

// Needs at least one key. Outside the keys the nearest end value holds.
float Curve::valueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    return Hermite(*std::prev(next), *next, time);
}

void AnimationClip::sample(float seconds, std::span<float> channels) const {
    const float passes = seconds / length;
    // When looping, 2.25 passes become 0.25; otherwise the time runs past 1 and the curves hold
    // their last values.
    const float time = loops ? passes - std::floor(passes) : passes;
    std::ranges::transform(curves, channels.begin(), [time](const Curve& curve) { return curve.valueAt(time); });
}

}  // namespace velmora
