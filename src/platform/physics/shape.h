#pragma once

// Private to physics.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/physics/geometry.h"

namespace velmora {
struct Mesh;
}

namespace velmora::physics {

/// A collider as it stands in the world: a capsule, or triangles. Working in world space makes every scale, shear and
/// mirror image the same simple case.
class Shape {
public:
    void setCapsule(const Capsule& capsule);
    /// The cube from -0.5 to 0.5, under `toWorld`.
    void setBox(const glm::dmat4& toWorld);
    void setMesh(const Mesh& mesh, const glm::dmat4& toWorld);

    /// Empty when the shape was flattened to nothing.
    const Extent& extent() const { return extent_; }
    const std::optional<Capsule>& capsule() const { return capsule_; }

    std::optional<Touch> cast(const Sweep& sweep) const;
    /// Always false for a mesh, which has no inside.
    bool contains(const Point& point) const;
    bool overlaps(const Capsule& capsule) const;
    bool overlaps(const Shape& other) const;
    /// The move that frees a sphere from where it sticks deepest; empty when it is free.
    std::optional<Point> wayOut(const Point& center, double radius) const;

    /// Calls `visit` for the triangles that `probe` (an Extent or a Sweep) may reach.
    template <class Probe, class Visit>
    void forTrianglesNear(const Probe& probe, Visit visit) const {
        for (std::size_t run = 0; run < runs_.size(); ++run) {
            if (!probe.reaches(runs_[run])) continue;
            const std::size_t end = std::min(triangles_.size(), (run + 1) * kRunLength);
            for (std::size_t i = run * kRunLength; i < end; ++i) visit(triangles_[i]);
        }
    }

private:
    static constexpr std::size_t kRunLength = 12;

    void clear();
    void addTriangle(const Point& a, const Point& b, const Point& c, bool isMirrored);
    bool hasEdgeIn(const Shape& other) const;
    std::optional<Point> wayOutFromWithin(const Point& center, double radius) const;

    std::optional<Capsule> capsule_;
    std::vector<Triangle> triangles_;
    /// The extent of each run of triangles. Neighbours in a mesh are neighbours in space, so this culls nearly as well
    /// as a tree, and is made in no time while the editor drags an object.
    std::vector<Extent> runs_;
    Extent extent_;
    bool hasInside_ = false;
};

}  // namespace velmora::physics
