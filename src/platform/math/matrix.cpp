/*
 * Builds transforms, and leaves projection, multiplication and inversion to GLM. Both matrix types
 * store column after column, so values cross between them as plain bits, with no transposing.
 */
#include "platform/math/matrix.h"

#include <bit>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace velmora {
namespace {

glm::mat4 ToGlm(const Mat4& matrix) {
    return std::bit_cast<glm::mat4>(matrix);
}
Mat4 FromGlm(const glm::mat4& matrix) {
    return std::bit_cast<Mat4>(matrix);
}

}  // namespace

Mat4 Mat4::trs(Vec3 position, Quat rotation, Vec3 scale) {
    const auto [x, y, z, w] = rotation;
    // These three are the rotated axes, each stretched by its scale. The formula needs a unit
    // quaternion. For a yaw of 90, y and w are about 0.707, so `right` becomes {0, 0, -1}.
    const Vec3 right = Vec3{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)} * scale.x;
    const Vec3 up = Vec3{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)} * scale.y;
    const Vec3 ahead = Vec3{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)} * scale.z;
    return {{right.x, right.y, right.z, 0, up.x, up.y, up.z, 0, ahead.x, ahead.y, ahead.z, 0,  //
             position.x, position.y, position.z, 1}};
}

Mat4 Mat4::perspective(float verticalDegrees, float aspect, float near, float far) {
    return FromGlm(glm::perspectiveLH_NO(verticalDegrees * kDegToRad, aspect, near, far));
}

Mat4 Mat4::orthographic(Vec3 low, Vec3 high) {
    return FromGlm(glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z));
}

Vec3 Mat4::project(Vec3 p) const {
    // The divisor is the matrix's bottom row applied to the point: 1 for a result of `trs`, the
    // depth `p.z` for one of `perspective`.
    return transformPoint(p) / (m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15]);
}

Mat4 Mat4::operator*(const Mat4& other) const {
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Mat4 inverse(const Mat4& matrix) {
    const glm::mat4 source = ToGlm(matrix);
    return FromGlm(glm::determinant(source) == 0 ? glm::mat4(0) : glm::inverse(source));
}

}  // namespace velmora
