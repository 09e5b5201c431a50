#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/math/vector.h"

namespace velmora {

/// A flat figure: the cross-section or profile of a shape.
using Outline = std::vector<Vec2>;
/// Points in space: a line to sweep along, or one ring of a loft.
using Path = std::vector<Vec3>;

/// The point of the unit circle at that many degrees from +x toward +y.
Vec2 OnCircle(float degrees);

/// `segments` + 1 points of an ellipse, from one angle to the other (degrees from +x toward +y).
Outline ArcOutline(Vec2 centre, Vec2 radii, float from, float to, int segments);
Outline EllipseOutline(Vec2 radii, int sides);
/// Centred on the origin. Each corner is rounded off with `segments` straight pieces; one gives a bevel.
Outline RectangleOutline(Vec2 size, float cornerRadius = 0, int segments = 1);

/// The same line with every bend rounded off, as a pipe is bent.
Path BentPath(const Path& corners, float radius, int segments);

/// Positive for a figure that runs from +x toward +y.
float SignedArea(std::span<const Vec2> figure);
/// Square to a closed flat ring, toward the side that a face wound like it would show; as long as twice its area.
Vec3 AreaVector(const Path& corners);
/// Cuts a figure that does not cross itself into triangles, which run the way it does.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> figure);

}  // namespace velmora
