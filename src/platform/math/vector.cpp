/*
 * Measures angles between vectors; the cosine is clamped because rounding can push it past 1,
 * where acos gives not-a-number.
 */
#include "platform/math/vector.h"

namespace velmora {

float angleBetween(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(lengthSquared(a) * lengthSquared(b));
    if (lengths < kEpsilon * kEpsilon) return 0;
    return std::acos(std::clamp(dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

float signedAngle(Vec3 from, Vec3 to) {
    return angleBetween(from, to) * (cross(from, to).y < 0 ? -1.0f : 1.0f);
}

}  // namespace velmora
