#pragma once

#include "platform/math/vector.h"

namespace velmora {

/// A rotation. Angles are degrees; a positive pitch tilts forward down, a positive yaw turns right.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    /// Yaw (y) x pitch (x) x roll (z): the roll is applied first.
    static Quat euler(Vec3 degrees);
    static Quat euler(float pitch, float yaw, float roll) { return euler({pitch, yaw, roll}); }
    static Quat angleAxis(float degrees, Vec3 axis);
    /// The shortest rotation that turns one direction onto the other.
    static Quat fromTo(Vec3 from, Vec3 to);
    /// Turns +z onto `forward`. No rotation when `forward` is zero.
    static Quat lookRotation(Vec3 forward, Vec3 up = kUp);

    /// Each in 0..360. Rounding residue is snapped, so a pure yaw reads exactly 0 for pitch and roll.
    Vec3 eulerAngles() const;

    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }

    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = cross(axis, v) * 2;
        return v + twice * w + cross(axis, twice);
    }

    constexpr bool operator==(const Quat&) const = default;
};

constexpr Quat inverse(Quat q) {
    return {-q.x, -q.y, -q.z, q.w};
}
constexpr float dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
inline bool isFinite(Quat q) {
    return std::isfinite(dot(q, q));
}
Quat normalized(Quat q);
/// Normalised linear blend along the shorter arc.
Quat lerp(Quat from, Quat to, float factor);
Quat slerp(Quat from, Quat to, float factor);
float angleBetween(Quat a, Quat b);

}  // namespace velmora
