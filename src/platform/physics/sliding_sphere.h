#pragma once

// Private to physics.

#include <optional>
#include <span>

#include "platform/physics/geometry.h"

namespace velmora::physics {

class Shape;

/// A frictionless sphere that is moved by sweeping it and sliding along what it meets. Unlike a contact solver, this
/// cannot tunnel, feels no seam between shapes and loses no speed in a curve.
class SlidingSphere {
public:
    using Solids = std::span<const Shape* const>;

    Point center{};
    Point velocity{};
    double radius = 0;

    /// Everything that `advance` may touch lies in here.
    Extent reach(double seconds) const;
    void advance(double seconds, Solids solids);

private:
    void leave(Solids solids);
    std::optional<Touch> firstTouch(double seconds, Solids solids) const;
    bool stepOver(const Touch& touch);
    void deflect(const Point& normal);

    /// The normal of the surface that it rolled on a moment ago, and how long ago that was.
    std::optional<Point> support_;
    double sinceSupport_ = 0;
};

}  // namespace velmora::physics
