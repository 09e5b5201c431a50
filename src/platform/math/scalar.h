#pragma once

#include <algorithm>
#include <cmath>

namespace velmora {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 57.29578f;

constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Like every blend here, the factor is clamped to 0..1.
constexpr float lerp(float from, float to, float factor) {
    return from + (to - from) * clamp01(factor);
}

/// Where `value` lies between `from` and `to`, clamped to 0..1.
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

constexpr float smoothStep(float from, float to, float value) {
    const float t = inverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

inline float sinDeg(float degrees) {
    return std::sin(degrees * kDegToRad);
}
inline float cosDeg(float degrees) {
    return std::cos(degrees * kDegToRad);
}

/// The same direction in (-180, 180].
inline float signedDegrees(float degrees) {
    return degrees - 360 * std::ceil((degrees - 180) / 360);
}

/// The nearest integer, halves to even. Saturates; not-a-number gives 0.
int roundToInt(float value);

}  // namespace velmora
