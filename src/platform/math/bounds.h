#pragma once

#include "platform/math/matrix.h"

namespace velmora {

/// An upright box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    constexpr Vec3 center() const { return (min + max) / 2; }
    constexpr Vec3 size() const { return max - min; }
    constexpr Bounds including(Vec3 point) const { return {minEach(min, point), maxEach(max, point)}; }
    constexpr Bounds including(const Bounds& other) const { return including(other.min).including(other.max); }
    /// The three bits of `index` choose the side along x, y and z.
    constexpr Vec3 corner(int index) const {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }

    /// The smallest upright box around this one once it is transformed.
    Bounds transformed(const Mat4& matrix) const {
        const Vec3 half = size() / 2;
        const auto extent = [](Vec3 v) { return maxEach(v, -v); };
        const Vec3 reach =
            extent(matrix.column(0) * half.x) + extent(matrix.column(1) * half.y) + extent(matrix.column(2) * half.z);
        const Vec3 middle = matrix.transformPoint(center());
        return {middle - reach, middle + reach};
    }
};

}  // namespace velmora
