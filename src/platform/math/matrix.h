#pragma once

#include <array>

#include "platform/math/quat.h"

namespace velmora {

/// Column-major, as GL takes it.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then rotates, then moves.
    static Mat4 trs(Vec3 position, Quat rotation = {}, Vec3 scale = kOne);
    /// Looks along +z; depth maps to -1..1.
    static Mat4 perspective(float verticalDegrees, float aspect, float near, float far);
    static Mat4 orthographic(Vec3 low, Vec3 high);

    constexpr Vec3 column(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2]}; }
    constexpr Vec3 translation() const { return column(3); }
    constexpr Vec3 transformVector(Vec3 v) const { return column(0) * v.x + column(1) * v.y + column(2) * v.z; }
    constexpr Vec3 transformPoint(Vec3 p) const { return transformVector(p) + translation(); }
    /// With the perspective divide.
    Vec3 project(Vec3 p) const;

    Mat4 operator*(const Mat4& other) const;
    bool operator==(const Mat4&) const = default;
};

/// A matrix that flattens space has no inverse and gives all zeros.
Mat4 inverse(const Mat4& matrix);

}  // namespace velmora
