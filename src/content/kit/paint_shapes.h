#pragma once

#include <functional>
#include <vector>

#include "platform/math/vector.h"

namespace velmora {

/// A flat figure for the Painter to fill.
struct PaintShape {
    /// From a point to the figure's edge; negative inside.
    std::function<float(Vec2)> distance;
    /// The figure lies between these corners.
    Vec2 min{};
    Vec2 max{};

    static PaintShape circle(Vec2 centre, float radius);
    static PaintShape ellipse(Vec2 centre, Vec2 radii);
    static PaintShape box(Vec2 corner, Vec2 opposite, float cornerRadius = 0);
    static PaintShape polygon(std::vector<Vec2> corners);
    /// A line through the points, with round ends and joints.
    static PaintShape stroke(std::vector<Vec2> points, float width);
    /// An arc that leans toward `control`; its width changes evenly from end to end.
    static PaintShape curve(Vec2 from, Vec2 control, Vec2 to, float fromWidth, float toWidth);
    static PaintShape star(Vec2 centre, float radius, int points = 5);

    /// A band along the edge.
    PaintShape outline(float width) const;
    PaintShape grown(float margin) const;
    PaintShape moved(Vec2 offset) const;
    /// The figure and its mirror image across x = `axis`.
    PaintShape mirrored(float axis = 0) const;
    PaintShape plus(const PaintShape& other) const;
    PaintShape minus(const PaintShape& other) const;
    PaintShape within(const PaintShape& other) const;
};

}  // namespace velmora
