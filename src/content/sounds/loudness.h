#pragma once

#include <vector>

namespace velmora::loudness {

/// Samples of one channel at `kSampleRate`.
using Channel = std::vector<float>;

/// The loudness of channels played together, in LUFS, over windows of `windowSeconds` (a multiple of 100 ms) that
/// start every 100 ms. Each is weighted as the ear hears loudness, by the broadcasters' K curve: a shelf of +4 dB above
/// 1.7 kHz and a high-pass at 38 Hz. Channels shorter than a window count as padded with silence.
std::vector<float> Windows(const std::vector<Channel>& channels, float windowSeconds);

/// The loudest 400 ms, as a meter's momentary reading. -70 for silence.
float Momentary(const std::vector<Channel>& channels);
/// The whole, gated as broadcasters gate it: silence and what lies 10 LU under the rest do not count.
float Integrated(const std::vector<Channel>& channels);

/// The channels of interleaved samples.
std::vector<Channel> Deinterleave(const std::vector<float>& samples, int channels);

}  // namespace velmora::loudness
