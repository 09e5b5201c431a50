/*
 * Builds the flat outlines and bent lines that solid shapes are made from, and measures and cuts
 * flat figures. Ellipses and rounded rectangles are strung together from ArcOutline, which takes
 * its points from OnCircle, so they run from +x toward +y. Triangulate clips ears from a figure of
 * either winding: the sign of SignedArea tells it which one, and IsEar multiplies its tests by
 * that sign.
 */
#include "content/kit/mesh_outline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace velmora {
namespace {

/// Twice the signed area of a triangle.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return ((b.x - a.x) * (c.y - a.y)) - ((b.y - a.y) * (c.x - a.x));
}

/// An ear is a convex corner whose triangle holds no other corner, so it can be cut off.
bool IsEar(std::span<const Vec2> figure, const std::vector<int>& left, std::array<int, 3> ear, float way) {
    const Vec2 a = figure[ear[0]];
    const Vec2 b = figure[ear[1]];
    const Vec2 c = figure[ear[2]];
    // `way` is 1 or -1, so one test serves both windings. A straight corner gives 0 and is no ear.
    if (Turn(a, b, c) * way <= 0) return false;
    return std::ranges::none_of(left, [&](int index) {
        const Vec2 p = figure[index];
        // Compared by place and not by index, so that another corner at the same spot does not
        // block the ear.
        if (p == a || p == b || p == c) return false;
        return Turn(a, b, p) * way >= 0 && Turn(b, c, p) * way >= 0 && Turn(c, a, p) * way >= 0;
    });
}

}  // namespace

Vec2 OnCircle(float degrees) {
    // Exact at the right angles, so that shapes which should meet there do.
    const auto snapped = [](float value) { return std::abs(value) < 1e-6f ? 0.0f : value; };
    return {snapped(cosDeg(degrees)), snapped(sinDeg(degrees))};
}

// Needs at least one segment, as `share` would otherwise be 0 / 0.
Outline ArcOutline(Vec2 centre, Vec2 radii, float from, float to, int segments) {
    Outline arc;
    for (int i = 0; i <= segments; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(segments);
        arc.push_back(centre + radii * OnCircle(lerp(from, to, share)));
    }
    return arc;
}

Outline EllipseOutline(Vec2 radii, int sides) {
    Outline ellipse = ArcOutline({0, 0}, radii, 0, 360, sides);
    // The point at 360 degrees repeats the one at 0, and a closed ring joins up without it.
    ellipse.pop_back();
    return ellipse;
}

Outline RectangleOutline(Vec2 size, float cornerRadius, int segments) {
    // The centres of the corner arcs: size (4, 2) with radius 0.5 gives (1.5, 0.5), and the first
    // arc runs from (2, 0.5) to (1.5, 1).
    const Vec2 inner = size / 2 - Vec2{cornerRadius, cornerRadius};
    const Outline corners = {inner, {-inner.x, inner.y}, -inner, {inner.x, -inner.y}};
    if (cornerRadius <= 0) return corners;
    Outline rounded;
    float angle = 0;
    for (const Vec2 corner : corners) {
        const Outline arc = ArcOutline(corner, Vec2{cornerRadius, cornerRadius}, angle, angle + 90, segments);
        rounded.insert(rounded.end(), arc.begin(), arc.end());
        angle += 90;
    }
    return rounded;
}

Path BentPath(const Path& corners, float radius, int segments) {
    Path bent = {corners.front()};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const auto armToward = [&](Vec3 neighbour) {
            const Vec3 arm = neighbour - corners[i];
            // Capped below half of the leg, so that the bends at its two ends cannot overlap.
            return arm * std::min(radius / length(arm), 0.49f);
        };
        const Vec3 in = armToward(corners[i - 1]);
        const Vec3 out = armToward(corners[i + 1]);
        for (int step = 0; step <= segments; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(segments);
            // A quadratic curve with the corner as its control point: t = 0 gives corner + in, t =
            // 1 gives corner + out.
            bent.push_back(corners[i] + in * ((1 - t) * (1 - t)) + out * (t * t));
        }
    }
    bent.push_back(corners.back());
    return bent;
}

float SignedArea(std::span<const Vec2> figure) {
    float twice = 0;
    // A fan from the first corner. Triangles that reach outside a hollow figure count negative and
    // cancel out.
    for (std::size_t i = 2; i < figure.size(); ++i) twice += Turn(figure[0], figure[i - 1], figure[i]);
    return twice / 2;
}

Vec3 AreaVector(const Path& corners) {
    Vec3 sum;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        sum += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return sum;
}

std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> figure) {
    const float way = SignedArea(figure) < 0 ? -1.0f : 1.0f;
    std::vector<int> left(figure.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    std::size_t at = 0;
    // A whole round without an ear means that what is left has no area.
    for (std::size_t misses = 0; left.size() >= 3 && misses < left.size();) {
        at %= left.size();
        const std::size_t tip = (at + 1) % left.size();
        const std::array ear = {left[at], left[tip], left[(at + 2) % left.size()]};
        if (IsEar(figure, left, ear, way)) {
            triangles.push_back(ear);
            // Only the tip goes. A square first gives 0, 1, 2, which leaves 0, 2, 3 for the second
            // triangle.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
            misses = 0;
        } else {
            ++misses;
        }
        // Moving on after a cut too spreads the ears round the figure, instead of fanning them out
        // from one corner.
        ++at;
    }
    return triangles;
}

}  // namespace velmora
