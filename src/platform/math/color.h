/*
 * Holds a colour as four floats, with the arithmetic to tint, scale and blend it. Neither
 * multiplication clamps, so a factor above 1 can carry channels out of their range.
 */
#pragma once

#include <cstdint>

#include "platform/math/scalar.h"

namespace velmora {

/// Channels in 0..1, as they appear on screen; alpha is straight.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        // The shift brings one byte to the bottom and the mask drops the rest: 0xff8000 gives 1,
        // about 0.502 and 0.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    /// Brightens or darkens; alpha stays.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color lerp(Color from, Color to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

}  // namespace velmora
