/*
 * Makes rotations from angles, axes and directions, reads angles back out of them, and blends
 * between them. Directions are normalised on the way in, and cases that leave no usable axis are
 * caught before they reach the general formula. GLM does the matrix conversions and the spherical
 * blend.
 */
#include "platform/math/quat.h"

#include <numbers>

#include <glm/gtc/quaternion.hpp>

namespace velmora {
namespace {

constexpr double kExactRadians = std::numbers::pi / 180;

glm::quat ToGlm(Quat q) {
    // GLM's constructor takes w first, while `Quat` keeps it last.
    return {q.w, q.x, q.y, q.z};
}
Quat FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

Quat TurnAbout(Vec3 unitAxis, float degrees) {
    // A quaternion carries half the angle: 90 degrees about up gives y and w of about 0.707 each.
    const double half = degrees * kExactRadians / 2;
    const Vec3 axis = unitAxis * static_cast<float>(std::sin(half));
    return {axis.x, axis.y, axis.z, static_cast<float>(std::cos(half))};
}

// The rules compare angles with 0 and write them into layouts, so what single precision leaves over is rounded away.
float ReadBack(double radians) {
    constexpr double kStepsPerDegree = 1000;
    const double degrees = std::round(radians / kExactRadians * kStepsPerDegree) / kStepsPerDegree;
    // After rounding, this catches a single step either way. Without it, -0.001 would read as
    // 359.999.
    if (std::abs(degrees) < 1.5 / kStepsPerDegree) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

Quat Quat::euler(Vec3 degrees) {
    return TurnAbout(kUp, degrees.y) * TurnAbout(kRight, degrees.x) * TurnAbout(kForward, degrees.z);
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = normalized(axis);
    return unit == Vec3{} ? Quat{} : TurnAbout(unit, degrees);
}

Quat Quat::fromTo(Vec3 from, Vec3 to) {
    const Vec3 a = normalized(from);
    const Vec3 b = normalized(to);
    const float cosine = dot(a, b);
    // Opposite directions have a cross product near zero, which gives no axis, so a half turn
    // about a perpendicular one is used. `kUp` replaces `kForward` when `a` itself runs close to
    // z.
    if (cosine < -0.999999f) return angleAxis(180, cross(a, std::abs(a.z) < 0.9f ? kForward : kUp));
    const Vec3 axis = cross(a, b);
    // Before normalising, this is the wanted rotation times a common factor. For perpendicular
    // directions the axis has length 1 and w is 1, which normalises to a turn of 90 degrees.
    return normalized(Quat{axis.x, axis.y, axis.z, 1 + cosine});
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 ahead = normalized(forward);
    const Vec3 side = normalized(cross(up, ahead));
    // There is no side when `forward` runs along `up`, so the shortest turn from +z is taken
    // instead.
    if (side == Vec3{}) return fromTo(kForward, ahead);
    const Vec3 top = cross(ahead, side);
    return FromGlm(glm::quat_cast(glm::mat3(side.x, side.y, side.z, top.x, top.y, top.z, ahead.x, ahead.y, ahead.z)));
}

Vec3 Quat::eulerAngles() const {
    const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    const double pitchCosine = std::hypot(basis[2].x, basis[2].z);
    const float pitch = ReadBack(std::atan2(-basis[2].y, pitchCosine));
    // Looking straight up or down, yaw and roll are the same turn: it is all reported as yaw.
    if (pitchCosine < 1e-4) return {pitch, ReadBack(std::atan2(-basis[0].z, basis[0].x)), 0};
    // Both roll terms carry the same positive pitch cosine, which cancels in the arctangent, as it
    // does for yaw.
    return {pitch, ReadBack(std::atan2(basis[2].x, basis[2].z)), ReadBack(std::atan2(basis[0].y, basis[1].y))};
}

Quat normalized(Quat q) {
    const float size = std::sqrt(dot(q, q));
    return size > kEpsilon ? Quat{q.x / size, q.y / size, q.z / size, q.w / size} : Quat{};
}

Quat lerp(Quat from, Quat to, float factor) {
    const float stay = 1 - clamp01(factor);
    // A quaternion and its negative are the same rotation, so a negative dot product flips `to` to
    // blend the shorter way.
    const float go = dot(from, to) < 0 ? -clamp01(factor) : clamp01(factor);
    return normalized(Quat{from.x * stay + to.x * go, from.y * stay + to.y * go, from.z * stay + to.z * go,
                           from.w * stay + to.w * go});
}

Quat slerp(Quat from, Quat to, float factor) {
    return normalized(FromGlm(glm::slerp(ToGlm(from), ToGlm(to), clamp01(factor))));
}

float angleBetween(Quat a, Quat b) {
    // The dot product is the cosine of half the angle: 0.5 gives 60, doubled to 120. The cap keeps
    // rounding above 1 from making `acos` return NaN.
    return 2 * std::acos(std::min(std::abs(dot(a, b)), 1.0f)) * kRadToDeg;
}

}  // namespace velmora
