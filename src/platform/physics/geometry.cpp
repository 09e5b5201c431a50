/*
 * Works out, in double precision, where triangles, capsules and moving spheres meet. A Sweep is a
 * sphere pushed along a line, or a ray when its radius is 0: reaches() is the cheap test against a
 * box, and against() finds the first touch with a triangle or capsule. Contacts with sides and
 * round ends both come down to DistanceToReach(), and KeepNearer() picks the earliest among them.
 * Overlap() answers for shapes at rest.
 */
#include "platform/physics/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora::physics {
namespace {

using glm::cross;
using glm::dot;

constexpr double kTiny = 1e-12;
/// What single-precision rotations leave behind where there should be a zero.
constexpr double kResidue = 1e-6;

double Square(double value) {
    return value * value;
}

double LengthSquared(const Point& vector) {
    return dot(vector, vector);
}

// As capsules, the edges can go through the same closest-point, side and overlap code as round
// shapes.
std::array<Capsule, 3> EdgesOf(const Triangle& t) {
    return {{{t.a, t.b}, {t.b, t.c}, {t.c, t.a}}};
}

double AxisDistanceSquared(const Capsule& first, const Capsule& second) {
    const Point u = first.b - first.a;
    const Point v = second.b - second.a;
    const Point across = cross(u, v);
    // Start from where the endless lines come closest; two projections then settle on the segments.
    double share = 0;
    if (LengthSquared(across) > kTiny) {
        // For u = (2, 0, 0) from the origin and a second axis from (1, 1, 1) to (1, -1, 1), this
        // is 8 / 16 = 0.5, so the search starts at (1, 0, 0). Parallel or zero-length axes would
        // divide by nothing and start from share 0.
        share = std::clamp(dot(cross(second.a - first.a, v), across) / LengthSquared(across), 0.0, 1.0);
    }
    const Point onSecond = second.closestOnAxis(first.a + u * share);
    return LengthSquared(first.closestOnAxis(onSecond) - onSecond);
}

/// How far along `direction` a point at `offset` from a centre gets before it is within `radius` of it.
std::optional<double> DistanceToReach(const Point& offset, const Point& direction, double radius) {
    const double closing = -dot(offset, direction);
    if (closing <= kTiny) return std::nullopt;
    // The smaller root of a quadratic is the entry. From offset (-5, 0, 0) along (1, 0, 0) with
    // radius 1: 25 - (25 - 1) = 1, and (5 - 1) / 1 = 4. `direction` need not have unit length,
    // hence the divisions. A start within the radius gives 0, but only while closing in.
    const double discriminant = Square(closing) - LengthSquared(direction) * (LengthSquared(offset) - Square(radius));
    if (discriminant < 0) return std::nullopt;
    return std::max(0.0, (closing - std::sqrt(discriminant)) / LengthSquared(direction));
}

std::optional<Touch> TouchEnd(const Sweep& sweep, const Point& end, double radius) {
    const auto distance = DistanceToReach(sweep.origin - end, sweep.direction, radius);
    if (!distance || *distance > sweep.length) return std::nullopt;
    return Touch{*distance, glm::normalize(sweep.at(*distance) - end), Point(0)};
}

std::optional<Touch> TouchSide(const Sweep& sweep, const Capsule& capsule, double radius) {
    const double length = glm::distance(capsule.a, capsule.b);
    if (length < kResidue) return std::nullopt;
    const Point axis = (capsule.b - capsule.a) / length;
    // Without its part along the axis the motion is seen end-on, and the endless cylinder becomes
    // a circle. Hits beyond either end are then refused, as TouchEnd() handles those.
    const auto across = [&](const Point& vector) { return vector - axis * dot(vector, axis); };

    const auto distance = DistanceToReach(across(sweep.origin - capsule.a), across(sweep.direction), radius);
    if (!distance || *distance > sweep.length) return std::nullopt;
    const Point offset = sweep.at(*distance) - capsule.a;
    if (dot(offset, axis) < 0 || dot(offset, axis) > length) return std::nullopt;
    return Touch{*distance, glm::normalize(across(offset)), axis};
}

}  // namespace

std::optional<Triangle> Triangle::Through(const Point& a, const Point& b, const Point& c) {
    Point normal = cross(b - a, c - a);
    const double length = glm::length(normal);
    if (!std::isfinite(length) || length < kTiny) return std::nullopt;
    for (int axis = 0; axis < 3; ++axis) {
        // A nearly flat normal such as (0, 1, 1e-8) becomes exactly (0, 1, 0). Dropping a part
        // shortens the vector, so its length is taken again below.
        if (std::abs(normal[axis]) < kResidue * length) normal[axis] = 0;
    }
    return Triangle{a, b, c, normal / glm::length(normal)};
}

// Ignores height: a point far above the triangle is covered if it lies straight over it. Callers
// that need contact check heightOf() themselves.
bool Triangle::covers(const Point& point) const {
    // A little generous, so that no ray slips between two neighbours.
    const auto isInside = [&](const Point& from, const Point& to) {
        return dot(cross(to - from, point - from), normal) >= -kResidue * 1e-3;
    };
    return isInside(a, b) && isInside(b, c) && isInside(c, a);
}

Point Triangle::closestTo(const Point& point) const {
    if (covers(point)) return point - normal * heightOf(point);
    Point closest = a;
    for (const Capsule& edge : EdgesOf(*this)) {
        const Point onEdge = edge.closestOnAxis(point);
        if (LengthSquared(onEdge - point) < LengthSquared(closest - point)) closest = onEdge;
    }
    return closest;
}

Point Capsule::closestOnAxis(const Point& point) const {
    const Point axis = b - a;
    // A sphere has both ends in one place, and the projection would divide by zero.
    if (LengthSquared(axis) < kTiny) return a;
    return a + axis * std::clamp(dot(point - a, axis) / LengthSquared(axis), 0.0, 1.0);
}

bool Overlap(const Capsule& first, const Capsule& second) {
    return AxisDistanceSquared(first, second) <= Square(first.radius + second.radius);
}

bool Overlap(const Capsule& capsule, const Triangle& triangle) {
    const double heightA = triangle.heightOf(capsule.a);
    const double heightB = triangle.heightOf(capsule.b);
    if (std::min(heightA, heightB) > capsule.radius || std::max(heightA, heightB) < -capsule.radius) return false;

    if (std::abs(heightA) <= capsule.radius && triangle.covers(capsule.a)) return true;
    if (std::abs(heightB) <= capsule.radius && triangle.covers(capsule.b)) return true;
    // The ends lie on opposite sides, so the axis crosses the plane: heights 3 and -1 put the
    // crossing at 3 / 4 of the way from a to b. The opposite signs also keep the divisor from
    // being zero.
    if (heightA * heightB < 0 && triangle.covers(glm::mix(capsule.a, capsule.b, heightA / (heightA - heightB)))) {
        return true;
    }
    return std::ranges::any_of(EdgesOf(triangle), [&](const Capsule& edge) { return Overlap(capsule, edge); });
}

bool Sweep::reaches(const Extent& extent) const {
    // Narrows the stretch of the path that lies between the box's two planes on each axis; once it
    // is empty, the box is missed. The box grows by the radius but keeps square corners, so a yes
    // near a corner may still be no touch.
    double enter = 0;
    double leave = length;
    for (int axis = 0; axis < 3; ++axis) {
        const double low = extent.min[axis] - radius - kResidue - origin[axis];
        const double high = extent.max[axis] + radius + kResidue - origin[axis];
        if (direction[axis] == 0) {
            if (low > 0 || high < 0) return false;
            continue;
        }
        // A negative direction swaps which plane is met first, hence the min and max below. From 0
        // at 0.5 per unit, planes at 2 and 3 are met at 4 and 6.
        const double perUnit = 1 / direction[axis];
        enter = std::max(enter, std::min(low * perUnit, high * perUnit));
        leave = std::min(leave, std::max(low * perUnit, high * perUnit));
        if (enter > leave) return false;
    }
    return true;
}

std::optional<Touch> Sweep::against(const Triangle& triangle) const {
    const double height = triangle.heightOf(origin);
    if (height < 0) return std::nullopt;

    const double closing = -dot(direction, triangle.normal);
    if (closing > kTiny) {
        // From height 5 with radius 1, straight down, the sphere meets the plane after 4. If the
        // plane is out of range then so are the edges, which lie in it.
        const double distance = std::max(0.0, (height - radius) / closing);
        if (distance > length) return std::nullopt;
        if (triangle.covers(at(distance))) return Touch{distance, triangle.normal};
    } else if (height > radius) {
        return std::nullopt;
    }
    // A ray can only hit the face; the edges matter to something with a width.
    if (radius == 0) return std::nullopt;

    std::optional<Touch> nearest;
    for (const Capsule& edge : EdgesOf(triangle)) {
        KeepNearer(nearest, TouchSide(*this, edge, radius));
        // The a ends of the three edges are all three corners, so b needs no test.
        KeepNearer(nearest, TouchEnd(*this, edge.a, radius));
    }
    return nearest;
}

std::optional<Touch> Sweep::against(const Capsule& capsule) const {
    const double reach = radius + capsule.radius;
    std::optional<Touch> nearest = TouchSide(*this, capsule, reach);
    KeepNearer(nearest, TouchEnd(*this, capsule.a, reach));
    KeepNearer(nearest, TouchEnd(*this, capsule.b, reach));
    // The helpers fill in a rim for the sides and ends, but only contacts with a triangle's edge
    // or corner keep it.
    if (nearest) nearest->rim.reset();
    return nearest;
}

bool KeepNearer(std::optional<Touch>& nearest, const std::optional<Touch>& candidate) {
    // On a tie the earlier candidate stays, so the order of the calls decides.
    if (!candidate || (nearest && nearest->distance <= candidate->distance)) return false;
    nearest = candidate;
    return true;
}

}  // namespace velmora::physics
