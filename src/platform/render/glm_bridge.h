#pragma once

#include <bit>

#include <glm/glm.hpp>

#include "platform/math/color.h"
#include "platform/math/matrix.h"

// The renderer's private files work in GLM, whose types and functions are those of the shaders.
namespace velmora {

using glm::ivec2;
using glm::mat4;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline vec2 ToGlm(Vec2 v) {
    return {v.x, v.y};
}
inline vec3 ToGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline vec4 ToGlm(Color c) {
    return {c.r, c.g, c.b, c.a};
}
inline mat4 ToGlm(const Mat4& matrix) {
    return std::bit_cast<mat4>(matrix.m);
}
inline Vec2 FromGlm(vec2 v) {
    return {v.x, v.y};
}
inline Mat4 FromGlm(const mat4& matrix) {
    return {std::bit_cast<std::array<float, 16>>(matrix)};
}

}  // namespace velmora
