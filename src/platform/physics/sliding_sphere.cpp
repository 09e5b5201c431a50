#include "platform/physics/sliding_sphere.h"

#include <algorithm>

#include "platform/physics/shape.h"

namespace velmora::physics {
namespace {

using glm::dot;

/// The sphere rests this far off a surface, and so clears the edges that lie in it.
constexpr double kSkin = 0.001;
constexpr double kStandstill = 1e-6;
constexpr int kMaxPushes = 4;
constexpr int kMaxTouches = 32;

/// An edge that is met at less than 40 degrees is a lip to roll over.
constexpr double kCosOfLip = 0.766;
/// Faces that meet at less than 45 degrees are one curved surface.
constexpr double kCosOfCurve = 0.707;
constexpr double kSupportSeconds = 0.07;

Point Without(const Point& vector, const Point& axis) {
    return vector - axis * dot(vector, axis);
}

}  // namespace

Extent SlidingSphere::reach(double seconds) const {
    return Extent::Around(center, glm::length(velocity) * seconds + 2 * radius);
}

void SlidingSphere::advance(double seconds, Solids solids) {
    sinceSupport_ += seconds;
    if (sinceSupport_ > kSupportSeconds) support_.reset();

    leave(solids);
    for (int touches = 0; touches < kMaxTouches; ++touches) {
        const std::optional<Touch> touch = firstTouch(seconds, solids);
        if (!touch) {
            center += velocity * seconds;
            break;
        }
        const double spent = touch->distance / glm::length(velocity);
        center += velocity * spent;
        seconds -= spent;
        if (stepOver(*touch)) continue;
        center += touch->normal * kSkin;
        deflect(touch->normal);
    }
}

// Turning or teleporting the body may have put the sphere into something. Moving it out gives it no speed.
void SlidingSphere::leave(Solids solids) {
    for (int pushes = 0; pushes < kMaxPushes; ++pushes) {
        const Point before = center;
        for (const Shape* solid : solids) {
            if (const auto push = solid->wayOut(center, radius)) center += *push + glm::normalize(*push) * kSkin;
        }
        if (center == before) break;
    }
}

std::optional<Touch> SlidingSphere::firstTouch(double seconds, Solids solids) const {
    const double speed = glm::length(velocity);
    if (speed < kStandstill) return std::nullopt;
    const Sweep sweep{center, velocity / speed, speed * seconds, radius};
    std::optional<Touch> first;
    for (const Shape* solid : solids) KeepNearer(first, solid->cast(sweep));
    return first;
}

// Shapes that should be flush seldom are. Bouncing off a lip of a centimetre would throw a fast rider metres high, so
// the sphere is shifted past it instead, with its velocity as it was.
bool SlidingSphere::stepOver(const Touch& touch) {
    if (!touch.rim) return false;
    const Point crossing = Without(velocity, *touch.rim);
    const Point aside = Without(touch.normal, glm::normalize(crossing));
    const double cosine = glm::length(aside);
    if (cosine < kCosOfLip) return false;
    center += aside / cosine * (radius * (1 - cosine) + kSkin);
    return true;
}

void SlidingSphere::deflect(const Point& normal) {
    Point along = Without(velocity, normal);
    if (support_ && dot(*support_, normal) > kCosOfCurve) {
        // The next facet of a curve turns the velocity and takes none of it. Only gravity's pull on the last one goes.
        const double rolling = glm::length(velocity - *support_ * std::min(0.0, dot(velocity, *support_)));
        const double kept = glm::length(along);
        if (kept < rolling && kept > rolling * kCosOfCurve) along *= rolling / kept;
    } else if (support_ && sinceSupport_ == 0 && dot(along, *support_) < -kStandstill) {
        // Wedged between two surfaces: only the way along their crease is left.
        const Point crease = glm::cross(*support_, normal);
        along = crease * (dot(velocity, crease) / std::max(dot(crease, crease), kStandstill));
    }
    velocity = along;
    support_ = normal;
    sinceSupport_ = 0;
}

}  // namespace velmora::physics
