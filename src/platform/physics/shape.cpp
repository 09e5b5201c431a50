/*
 * Holds a collider's world-space geometry and answers casts, overlaps and push-outs for it. Each
 * setter clears the shape, then fills in either the capsule or the triangles, so queries look for
 * a capsule first and otherwise walk the triangle runs near their probe. The winding of a triangle
 * decides its front, on which casts and push-outs depend. A shape left empty meets nothing.
 */
#include "platform/physics/shape.h"

#include <array>
#include <cmath>

#include <glm/matrix.hpp>

#include "platform/render/mesh.h"

namespace velmora::physics {
namespace {

/// Corner i of a box has x in bit 0, y in bit 1 and z in bit 2.
constexpr std::array<std::array<int, 4>, 6> kBoxFaces{
    {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}}};

// By the height of a face's normal.
constexpr double kFloorFrom = 0.1;
// Shuts out faces whose normal is within 60 degrees of straight down.
constexpr double kUndersideUpTo = -0.5;

Point Transformed(const glm::dmat4& toWorld, const Point& point) {
    return {toWorld * glm::dvec4(point, 1)};
}

// With a clearance of 0.5 and a distance of 0.3, the push is 0.2 long. Coinciding points give no
// direction, so the push then goes straight up.
std::optional<Point> PushFrom(const Point& obstacle, const Point& center, double clearance) {
    const double distance = glm::distance(center, obstacle);
    if (distance >= clearance) return std::nullopt;
    return (distance > 0 ? (center - obstacle) / distance : Point(0, 1, 0)) * (clearance - distance);
}

}  // namespace

void Shape::setCapsule(const Capsule& capsule) {
    clear();
    // A rejected capsule leaves the shape empty. The sum is not finite if either end or the radius
    // is not.
    if (capsule.radius <= 0 || !std::isfinite(glm::distance(capsule.a, capsule.b) + capsule.radius)) return;
    capsule_ = capsule;
    extent_ = capsule.extent();
}

void Shape::setBox(const glm::dmat4& toWorld) {
    clear();
    std::array<Point, 8> corners{};
    for (int i = 0; i < std::ssize(corners); ++i) {
        // Corner 5 is binary 101, so it starts as (0.5, -0.5, 0.5).
        corners[i] = Transformed(toWorld, Point(i & 1, i >> 1 & 1, i >> 2) - 0.5);
    }
    // A mirroring transform reverses the winding, which would turn the normals inwards;
    // addTriangle swaps two corners to undo that.
    const bool isMirrored = glm::determinant(toWorld) < 0;
    for (const auto& [a, b, c, d] : kBoxFaces) {
        addTriangle(corners[a], corners[b], corners[c], isMirrored);
        addTriangle(corners[a], corners[c], corners[d], isMirrored);
    }
    // A box flattened along one axis keeps 4 of its 12 triangles and so has no inside.
    hasInside_ = triangles_.size() == 2 * kBoxFaces.size();
}

void Shape::setMesh(const Mesh& mesh, const glm::dmat4& toWorld) {
    clear();
    const bool isMirrored = glm::determinant(toWorld) < 0;
    for (const auto& indices : mesh.subMeshes) {
        const auto corner = [&](std::size_t i) { return Transformed(toWorld, ToPoint(mesh.positions.at(indices[i]))); };
        // One or two indices left over at the end are ignored.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            addTriangle(corner(i), corner(i + 1), corner(i + 2), isMirrored);
        }
    }
}

void Shape::clear() {
    capsule_.reset();
    triangles_.clear();
    runs_.clear();
    extent_ = {};
    hasInside_ = false;
}

void Shape::addTriangle(const Point& a, const Point& b, const Point& c, bool isMirrored) {
    const std::optional<Triangle> triangle = isMirrored ? Triangle::Through(a, c, b) : Triangle::Through(a, b, c);
    if (!triangle) return;
    // Triangles without area are dropped before this count, so run r always starts at triangle r *
    // kRunLength, as forTrianglesNear expects. Thirty triangles make runs of 12, 12 and 6.
    if (triangles_.size() % kRunLength == 0) runs_.emplace_back();
    triangles_.push_back(*triangle);
    runs_.back().add(triangle->extent());
    extent_.add(triangle->extent());
}

std::optional<Touch> Shape::cast(const Sweep& sweep) const {
    if (capsule_) return sweep.against(*capsule_);
    std::optional<Touch> nearest;
    forTrianglesNear(sweep, [&](const Triangle& triangle) { KeepNearer(nearest, sweep.against(triangle)); });
    return nearest;
}

bool Shape::contains(const Point& point) const {
    if (capsule_) return Overlap(*capsule_, Capsule{point, point});
    // A box is convex, so a point behind all its faces is inside. A point exactly on a face is
    // not.
    return hasInside_ && std::ranges::all_of(triangles_, [&](const Triangle& t) { return t.heightOf(point) < 0; });
}

bool Shape::overlaps(const Capsule& capsule) const {
    if (capsule_) return Overlap(*capsule_, capsule);
    // Catches a capsule that lies wholly inside a box and reaches no face. One end is enough: if
    // the other were outside, the axis would cross a face.
    bool found = contains(capsule.a);
    forTrianglesNear(capsule.extent(), [&](const Triangle& triangle) { found = found || Overlap(capsule, triangle); });
    return found;
}

bool Shape::overlaps(const Shape& other) const {
    if (!extent_.reaches(other.extent_)) return false;
    if (capsule_) return other.overlaps(*capsule_);
    if (other.capsule_) return overlaps(*other.capsule_);
    // Both directions are needed, because an edge of one shape can pierce a face of the other
    // while no edge does so in return.
    return hasEdgeIn(other) || other.hasEdgeIn(*this);
}

bool Shape::hasEdgeIn(const Shape& other) const {
    bool found = false;
    forTrianglesNear(other.extent_, [&](const Triangle& t) {
        found = found || other.overlaps(Capsule{t.a, t.b}) || other.overlaps(Capsule{t.b, t.c}) ||
                other.overlaps(Capsule{t.c, t.a});
    });
    return found;
}

std::optional<Point> Shape::wayOut(const Point& center, double radius) const {
    if (capsule_) return PushFrom(capsule_->closestOnAxis(center), center, radius + capsule_->radius);
    std::optional<Point> deepest;
    forTrianglesNear(Extent::Around(center, radius), [&](const Triangle& triangle) {
        const double height = triangle.heightOf(center);
        // Triangles that the centre is behind are left to wayOutFromWithin, which runs only if no
        // triangle here gives a push.
        if (height <= 0 || height >= radius) return;
        const std::optional<Point> push = PushFrom(triangle.closestTo(center), center, radius);
        if (push && (!deepest || glm::length(*push) > glm::length(*deepest))) deepest = push;
    });
    return deepest ? deepest : wayOutFromWithin(center, radius);
}

// The centre itself may be behind the surface after a teleport. It leaves a box by the nearest face, and a mesh by a
// floor just above it; never downwards, where the ground is.
std::optional<Point> Shape::wayOutFromWithin(const Point& center, double radius) const {
    if (hasInside_ && !contains(center)) return std::nullopt;
    std::optional<Point> shortest;
    // A box fits in a single run, so once its extent is reached all its faces are compared,
    // however small the sphere.
    forTrianglesNear(Extent::Around(center, radius), [&](const Triangle& triangle) {
        const double depth = -triangle.heightOf(center);
        const bool leadsOut =
            hasInside_ ? triangle.normal.y > kUndersideUpTo
                       : triangle.normal.y > kFloorFrom && depth >= 0 && depth < radius && triangle.covers(center);
        if (leadsOut && (!shortest || depth + radius < glm::length(*shortest))) {
            // The centre moves `depth` to reach the surface and `radius` beyond it: 0.1 below a
            // floor with radius 0.5 gives a move of 0.6.
            shortest = triangle.normal * (depth + radius);
        }
    });
    return shortest;
}

}  // namespace velmora::physics
