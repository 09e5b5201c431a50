#pragma once

// Private to physics. It works in double precision, so that what is flat stays flat a kilometre from the origin.

#include <limits>
#include <optional>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "platform/math/vector.h"

namespace velmora::physics {

using Point = glm::dvec3;

inline Point ToPoint(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 ToVec3(const Point& p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

/// A box along the world's axes; empty until something is added.
struct Extent {
    Point min{std::numeric_limits<double>::max()};
    Point max{std::numeric_limits<double>::lowest()};

    static Extent Around(const Point& center, double radius) { return {center - radius, center + radius}; }

    bool isEmpty() const { return min.x > max.x; }
    void add(const Extent& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    bool reaches(const Extent& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
               min.y <= other.max.y && other.min.y <= max.y;
    }
};

struct Triangle {
    Point a, b, c;
    /// Of unit length.
    Point normal;

    /// Empty for a triangle without area.
    static std::optional<Triangle> Through(const Point& a, const Point& b, const Point& c);

    Extent extent() const { return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}; }
    /// Negative behind the triangle.
    double heightOf(const Point& point) const { return glm::dot(point - a, normal); }
    /// Whether the point lies straight above or below the triangle.
    bool covers(const Point& point) const;
    Point closestTo(const Point& point) const;
};

/// Everything within `radius` of the line from `a` to `b`: also a sphere, a segment or a point.
struct Capsule {
    Point a, b;
    double radius = 0;

    Extent extent() const { return {glm::min(a, b) - radius, glm::max(a, b) + radius}; }
    Point closestOnAxis(const Point& point) const;
};

bool Overlap(const Capsule& first, const Capsule& second);
bool Overlap(const Capsule& capsule, const Triangle& triangle);

/// Where a Sweep first touched something.
struct Touch {
    double distance = 0;
    Point normal{};
    /// Set when it was the rim of a triangle: the direction of that edge, or zero at a corner.
    std::optional<Point> rim{};
};

/// A sphere on its way along a line; a ray when the radius is 0.
struct Sweep {
    Point origin;
    /// Of unit length.
    Point direction;
    double length = 0;
    double radius = 0;

    Point at(double distance) const { return origin + direction * distance; }
    bool reaches(const Extent& extent) const;

    /// A triangle is met from its front only. What the sphere already overlaps is touched at distance 0, unless the
    /// sphere is on its way out.
    std::optional<Touch> against(const Triangle& triangle) const;
    std::optional<Touch> against(const Capsule& capsule) const;
};

/// Keeps the nearer of two touches in `nearest`; says whether that is `candidate`.
bool KeepNearer(std::optional<Touch>& nearest, const std::optional<Touch>& candidate);

}  // namespace velmora::physics
