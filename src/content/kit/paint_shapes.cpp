/*
 * Describes painted shapes as functions that give the distance from a point to the edge, negative
 * inside, together with a box that bounds the shape. The basic shapes build such a function from
 * their measurements, and the combining methods wrap copies of existing ones and adjust the box to
 * match. Since each function owns what it captures, a result does not depend on the shapes or
 * points it was made from.
 */
#include "content/kit/paint_shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace velmora {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();
constexpr float kTiny = 1e-12f;
constexpr int kCurveSteps = 10;
constexpr float kStarWaist = 0.42f;

Vec2 Lowest(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vec2 Highest(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Vec2 Magnitudes(Vec2 v) {
    return Highest(v, -v);
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 run = to - from;
    // The clamp keeps the nearest spot between the ends. For a segment without length, kTiny
    // prevents 0 / 0 and the distance is taken to `from`.
    const float along = std::clamp(dot(point - from, run) / std::max(dot(run, run), kTiny), 0.0f, 1.0f);
    return distance(point, from + run * along);
}

// Leaves `distance` empty for the caller to fill in. Without points the box stays inside out, with
// `min` above `max`.
PaintShape BoundedBy(const std::vector<Vec2>& points, float margin) {
    PaintShape shape{.distance = {}, .min = {kFar, kFar}, .max = {-kFar, -kFar}};
    for (const Vec2 point : points) {
        shape.min = Lowest(shape.min, point - Vec2{margin, margin});
        shape.max = Highest(shape.max, point + Vec2{margin, margin});
    }
    return shape;
}

PaintShape TaperedStroke(std::vector<Vec2> points, float fromWidth, float toWidth) {
    // The box must be taken before the points are moved into the function below. Half the greater
    // width covers the whole stroke.
    PaintShape shape = BoundedBy(points, std::max(fromWidth, toWidth) / 2);
    shape.distance = [=, line = std::move(points)](Vec2 point) {
        float nearest = kFar;
        for (std::size_t i = 1; i < line.size(); ++i) {
            // Each piece has one width, so a taper goes in steps: 11 points from width 11 to 0
            // give 10 for the first piece and 1 for the last.
            const float width = lerp(fromWidth, toWidth, static_cast<float>(i) / static_cast<float>(line.size()));
            nearest = std::min(nearest, DistanceToSegment(point, line[i - 1], line[i]) - (width / 2));
        }
        return nearest;
    };
    return shape;
}

}  // namespace

PaintShape PaintShape::circle(Vec2 centre, float radius) {
    return {[=](Vec2 point) { return velmora::distance(point, centre) - radius; }, centre - Vec2{radius, radius},
            centre + Vec2{radius, radius}};
}

PaintShape PaintShape::ellipse(Vec2 centre, Vec2 radii) {
    const Vec2 shrink{1 / radii.x, 1 / radii.y};
    const auto toEdge = [=](Vec2 point) {
        const Vec2 scaled = (point - centre) * shrink;
        const float reach = length(scaled);
        // An estimate that is zero on the edge and exact along the axes: with radii (2, 1) the
        // point (4, 0) has reach 2 and gives 2 * 1 / 1 = 2. The centre would divide by zero, so it
        // takes the smaller radius.
        return reach < kTiny ? -std::min(radii.x, radii.y) : reach * (reach - 1) / length(scaled * shrink);
    };
    return {toEdge, centre - radii, centre + radii};
}

PaintShape PaintShape::box(Vec2 corner, Vec2 opposite, float cornerRadius) {
    const Vec2 centre = (corner + opposite) / 2.0f;
    // The magnitudes let the two corners be given in any order.
    const Vec2 half = Magnitudes(opposite - centre);
    const auto toEdge = [=](Vec2 point) {
        const Vec2 out = Magnitudes(point - centre) - half + Vec2{cornerRadius, cornerRadius};
        // The first term measures outside the inner box that is left without the rounding, the
        // second inside it. With half size (2, 1), radius 0.5 and a point 3 to the right of the
        // centre, `out` is (1.5, -0.5) and the result is 1.5 - 0.5 = 1.
        return length(Highest(out, {})) + std::min(std::max(out.x, out.y), 0.0f) - cornerRadius;
    };
    return {toEdge, centre - half, centre + half};
}

PaintShape PaintShape::polygon(std::vector<Vec2> corners) {
    PaintShape shape = BoundedBy(corners, 0);
    shape.distance = [ring = std::move(corners)](Vec2 point) {
        float nearest = kFar;
        bool inside = false;
        // Starting from the last corner closes the ring, so there must be at least one.
        Vec2 from = ring.back();
        for (const Vec2 to : ring) {
            nearest = std::min(nearest, DistanceToSegment(point, from, to));
            // Counting one end of the edge but not the other makes a ray through a corner cross
            // once. It also rules out level edges, which would divide by zero below.
            const bool spans = (from.y > point.y) != (to.y > point.y);
            // Each edge crossed to the right of the point flips the answer, so areas that overlap
            // twice count as outside.
            if (spans && point.x < lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
            from = to;
        }
        return inside ? -nearest : nearest;
    };
    return shape;
}

PaintShape PaintShape::stroke(std::vector<Vec2> points, float width) {
    return TaperedStroke(std::move(points), width, width);
}

PaintShape PaintShape::curve(Vec2 from, Vec2 control, Vec2 to, float fromWidth, float toWidth) {
    std::vector<Vec2> points;
    for (int step = 0; step <= kCurveSteps; ++step) {
        const float along = static_cast<float>(step) / kCurveSteps;
        // Blending the two blends gives a quadratic curve that starts at `from`, ends at `to` and
        // is only drawn toward `control`.
        points.push_back(lerp(lerp(from, control, along), lerp(control, to, along), along));
    }
    return TaperedStroke(std::move(points), fromWidth, toWidth);
}

PaintShape PaintShape::star(Vec2 centre, float radius, int points) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(points);
        // Starts at -y and alternates tips with waists: 5 points make 10 corners, 36 degrees
        // apart.
        corners.push_back(centre + Vec2(std::sin(angle), -std::cos(angle)) * radius * (i % 2 == 0 ? 1 : kStarWaist));
    }
    return polygon(std::move(corners));
}

PaintShape PaintShape::outline(float width) const {
    // The line lies half inside the old edge and half outside: width 2 on a circle of radius 5
    // covers 4 to 6.
    return PaintShape{[of = distance](Vec2 point) { return std::abs(of(point)); }, min, max}.grown(width / 2);
}

PaintShape PaintShape::grown(float margin) const {
    return {[margin, of = distance](Vec2 point) { return of(point) - margin; }, min - Vec2{margin, margin},
            max + Vec2{margin, margin}};
}

PaintShape PaintShape::moved(Vec2 offset) const {
    // The point goes back by the offset while the box goes forward.
    return {[offset, of = distance](Vec2 point) { return of(point - offset); }, min + offset, max + offset};
}

PaintShape PaintShape::mirrored(float axis) const {
    const auto flipped = [axis](Vec2 point) { return Vec2((2 * axis) - point.x, point.y); };
    // Keeps the original beside its mirror image. Flipping swaps left and right, so the new `min`
    // comes from the old `max.x`: about axis 5, 1..3 becomes 7..9.
    return plus({[flipped, of = distance](Vec2 point) { return of(flipped(point)); }, flipped({max.x, min.y}),
                 flipped({min.x, max.y})});
}

PaintShape PaintShape::plus(const PaintShape& other) const {
    return {[a = distance, b = other.distance](Vec2 point) { return std::min(a(point), b(point)); },
            Lowest(min, other.min), Highest(max, other.max)};
}

PaintShape PaintShape::minus(const PaintShape& other) const {
    // Cutting away cannot enlarge a shape, so the box stays as it is.
    return {[a = distance, b = other.distance](Vec2 point) { return std::max(a(point), -b(point)); }, min, max};
}

PaintShape PaintShape::within(const PaintShape& other) const {
    return {[a = distance, b = other.distance](Vec2 point) { return std::max(a(point), b(point)); },
            Highest(min, other.min), Lowest(max, other.max)};
}

}  // namespace velmora
