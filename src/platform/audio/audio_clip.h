#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace velmora {

inline constexpr int kSampleRate = 32'000;

/// Sixteen-bit samples at `kSampleRate`; stereo is interleaved.
struct Sound {
    int channels = 1;
    std::vector<std::int16_t> samples;
};

/// A sound that is only synthesised when a device is there to play it, and then on another thread.
struct AudioClip {
    float seconds = 0;
    std::function<Sound()> synthesise;
};

}  // namespace velmora
