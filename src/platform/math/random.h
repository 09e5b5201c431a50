#pragma once

#include <cstdint>
#include <iterator>

namespace velmora {

/// A seeded random source that gives the same sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t bits();
    /// In [0, 1).
    float value();
    /// Both ends included.
    int integer(int low, int high);
    float real(float low, float high) { return low + (high - low) * value(); }
    bool chance(float probability) { return value() < probability; }

    /// One element of a range that is not empty.
    template <class Range>
    const auto& pick(const Range& range) {
        return *std::next(std::begin(range), integer(0, static_cast<int>(std::size(range)) - 1));
    }

private:
    std::uint64_t state_;
};

}  // namespace velmora
