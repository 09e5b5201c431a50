/*
 * Cuts a view's space out with six planes facing inwards and tests boxes against them.
 */
#include "platform/render/scene_view.h"

#include <algorithm>

namespace velmora {

Frustum::Frustum(const Mat4& viewProjection) {
    const auto& m = viewProjection.m;
    for (std::size_t i = 0; i < planes_.size(); ++i) {
        const auto term = [&](std::size_t column) {
            // Adds row i / 2 to the last row, or subtracts it: planes 0 and 1 are w + x >= 0 and w
            // - x >= 0.
            return m[column * 4 + 3] + m[column * 4 + i / 2] * (i % 2 == 0 ? 1 : -1);
        };
        planes_[i] = {{term(0), term(1), term(2)}, term(3)};
    }
}

bool Frustum::touches(const Bounds& bounds) const {
    return std::ranges::all_of(planes_, [&](const Plane& plane) {
        // The box's half extent along the normal: normal (-3, 4, 0) and half size (1, 2, 1) give 3
        // + 8 = 11.
        const float reach = dot(maxEach(plane.normal, -plane.normal), bounds.size() / 2);
        return dot(plane.normal, bounds.center()) + reach + plane.offset >= 0;
    });
}

}  // namespace velmora
