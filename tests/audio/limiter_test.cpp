#include "platform/audio/limiter.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"

namespace velmora {
namespace {

constexpr std::size_t Frames(float seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

/// A 200 Hz tone of `height` on both channels, the left one half as loud, with `loud` as tall over `from` to `to`.
std::vector<float> Tone(float seconds, float height, float loud, float from, float to) {
    std::vector<float> stereo;
    for (std::size_t i = 0; i < Frames(seconds); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        const float level = time >= from && time < to ? loud : height;
        const float sample = level * std::sin(2 * std::numbers::pi_v<float> * 200 * time);
        stereo.push_back(sample / 2);
        stereo.push_back(sample);
    }
    return stereo;
}

struct Limited {
    std::vector<float> out;
    std::vector<float> gains;
};

/// Fed frame by frame, to follow its gain.
Limited Limit(const std::vector<float>& stereo) {
    Limiter limiter(kSampleRate);
    Limited limited{stereo, {}};
    for (std::size_t at = 0; at < limited.out.size(); at += 2) {
        limiter.process(std::span(limited.out).subspan(at, 2));
        limited.gains.push_back(limiter.gain());
    }
    return limited;
}

TEST(Limiter, LeavesWhatFitsAsItWasOnlyLater) {
    const std::vector<float> quiet = Tone(1, 0.85f, 0.85f, 0, 0);
    Limiter limiter(kSampleRate);
    std::vector<float> out = quiet;
    for (std::size_t at = 0; at < out.size(); at += 1024) {
        limiter.process(std::span(out).subspan(at, std::min<std::size_t>(1024, out.size() - at)));
    }
    const std::size_t delay = 2 * limiter.delayFrames();
    EXPECT_GT(delay, 0U);
    EXPECT_LT(delay, 2 * Frames(0.01f));
    for (std::size_t i = 0; i + delay < out.size(); ++i) ASSERT_EQ(out[i + delay], quiet[i]) << i;
}

// A burst four times too loud, and one sample sixteen times too loud: the worst that a look-ahead can meet.
TEST(Limiter, KeepsEveryPeakUnderItsCeilingAlongASmoothGain) {
    std::vector<float> loud = Tone(3, 0.5f, 3.6f, 1, 1.05f);
    loud[2 * Frames(2.5f) + 1] = 14;
    const Limited limited = Limit(loud);
    float peak = 0, largestStep = 0;
    for (const float sample : limited.out) peak = std::max(peak, std::abs(sample));
    for (std::size_t i = 1; i < limited.gains.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(limited.gains[i] - limited.gains[i - 1]));
    }
    EXPECT_LE(peak, Limiter::kCeiling);
    EXPECT_GT(peak, 0.99f * Limiter::kCeiling) << "it limits no more than it must";
    // The deepest cut, to 1/16, is spread over the look-ahead of 5 ms: 160 frames.
    EXPECT_LT(largestStep, 1.0f / 160);

    // The tone before the burst is turned down only within the look-ahead, and it is back within a second after it.
    EXPECT_EQ(limited.gains[Frames(0.99f)], 1);
    EXPECT_GT(limited.gains[Frames(1.05f + 0.5f)], 0.95f);
    EXPECT_GT(limited.gains[Frames(1.05f + 1)], 0.99f);
    EXPECT_GT(limited.gains[Frames(2.49f)], 0.999f);
    // The two channels are turned down together, and so keep their balance.
    for (std::size_t i = 2 * Frames(1); i < 2 * Frames(1.2f); i += 2) {
        ASSERT_NEAR(limited.out[i + 1], 2 * limited.out[i], 1e-5f);
    }
}

}  // namespace
}  // namespace velmora
