/*
 * Defines 2D and 3D vectors as plain values, with free functions that work on them. The
 * component-wise operators and dot() are the base on which length, distance, normalising and
 * blending are built. Angles come out in degrees, and kEpsilon sets where a vector counts as
 * having no direction.
 */
#pragma once

#include "platform/math/scalar.h"

namespace velmora {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec2&) const = default;
};

/// Metres, left-handed: x right, y up, z forward.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    // Exact, component by component: not-a-number equals nothing, and rounding can make results
    // differ that ought to match. nearlyEqual() allows for that.
    constexpr bool operator==(const Vec3&) const = default;
};

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kOne{1, 1, 1};

/// Vectors shorter than this have no direction.
inline constexpr float kEpsilon = 1e-5f;

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}
constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float length(Vec2 v) {
    return std::sqrt(dot(v, v));
}
inline float distance(Vec2 a, Vec2 b) {
    return length(a - b);
}
// The length is tested before the division, so a zero vector gives zero and not not-a-number.
inline Vec2 normalized(Vec2 v) {
    return length(v) > kEpsilon ? v / length(v) : Vec2{};
}
constexpr Vec2 lerp(Vec2 from, Vec2 to, float factor) {
    return from + (to - from) * clamp01(factor);
}

constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}
constexpr float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Order matters: swapping the arguments flips the sign. kForward with kRight gives kUp, (0, 0, 1)
// x (1, 0, 0) = (0, 1, 0), and signedAngle() takes its sign from that y.
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr float lengthSquared(Vec3 v) {
    return dot(v, v);
}
inline float length(Vec3 v) {
    return std::sqrt(dot(v, v));
}
inline float distance(Vec3 a, Vec3 b) {
    return length(a - b);
}
/// Zero normalises to zero.
inline Vec3 normalized(Vec3 v) {
    return length(v) > kEpsilon ? v / length(v) : Vec3{};
}
constexpr Vec3 lerp(Vec3 from, Vec3 to, float factor) {
    return from + (to - from) * clamp01(factor);
}
// Drops the height without rescaling, so a sloping unit vector comes out shorter: (0.6, 0.8, 0)
// becomes (0.6, 0, 0).
constexpr Vec3 horizontal(Vec3 v) {
    return {v.x, 0, v.z};
}
constexpr Vec3 withY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
constexpr Vec3 minEach(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
constexpr Vec3 maxEach(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
// Compares squares, which spares the root. Not-a-number in either vector gives false.
constexpr bool nearlyEqual(Vec3 a, Vec3 b) {
    return lengthSquared(a - b) < kEpsilon * kEpsilon;
}
inline bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// Degrees, 0..180; 0 when either vector is zero.
float angleBetween(Vec3 a, Vec3 b);

/// Degrees, positive when `to` lies to the right of `from` seen from above.
float signedAngle(Vec3 from, Vec3 to);

/// Degrees in -180..180: 0 along +z, 90 along +x.
inline float headingOf(Vec3 direction) {
    // x goes first, the reverse of the usual atan2(y, x), which puts zero at +z and lets the angle
    // grow towards +x: (1, 0, 0) gives 90.
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}

/// Degrees in -180..180: 0 forward, 90 right.
inline float stickAngle(Vec2 stick) {
    return std::atan2(stick.x, stick.y) * kRadToDeg;
}

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Unit length.

    // The argument is a distance only because `direction` has unit length; with a length of 2,
    // at(3) would lie 6 away.
    constexpr Vec3 at(float distance) const { return origin + direction * distance; }
};

}  // namespace velmora
