/*
 * Turns one seed into repeatable draws: each draw steps the same state through bits(), so adding
 * or reordering calls changes all later results.
 */
#include "platform/math/random.h"

namespace velmora {

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint64_t Random::bits() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15U;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9U;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebU;
    return mixed ^ (mixed >> 31);
}

float Random::value() {
    return static_cast<float>(bits() >> 40) * 0x1p-24f;
}

int Random::integer(int low, int high) {
    if (high <= low) return low;
    // Widened first, since high - low can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(bits() % count));
}

}  // namespace velmora
