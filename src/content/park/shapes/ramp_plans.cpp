/*
 * Turns a ramp's measurements into ribs, which say where its back, its lip and its way down lie in
 * plan; heights stay 0 here and come in when the skin is built. Corners and rings share one idea:
 * a list of directions is fanned out from a centre, and a rib is set along each. Straight ramps
 * need only two parallel ribs.
 */
#include <algorithm>
#include <cmath>

#include "content/park/shapes/ramps.h"

namespace velmora {
namespace {

constexpr int kQuarterTurnPieces = 8;
constexpr int kFullTurnPieces = 24;

/// Level directions from one angle to another, in degrees from +x toward +z.
Path Fan(float from, float to, int pieces) {
    Path directions;
    for (const Vec2 point : ArcOutline({0, 0}, {1, 1}, from, to, pieces)) directions.push_back({point.x, 0, point.y});
    return directions;
}

RampPlan OuterCorner(const Ramp& ramp, const Path& directions) {
    const Vec3 peak = Vec3{-1, 0, 1} * (ramp.depth() / 2);
    // All ribs share the peak as their back. A mitre's direction (1, 0, -1) is longer than 1,
    // which carries its lip out to the corner of a square.
    RampPlan plan;
    for (const Vec3 out : directions) plan.ribs.push_back({peak, peak + out * ramp.deck, out});
    return plan;
}

RampPlan InnerCorner(const Ramp& ramp, float size, const Path& directions) {
    const Vec3 hub = Vec3{1, 0, -1} * (size / 2);
    RampPlan plan;
    for (const Vec3 up : directions) {
        // Stretches the direction until it meets the side of the square: (-1, 0, 1) needs just
        // `size`, a unit vector at 45 degrees about 1.41 times that. The lip keeps to `size -
        // deck`, and the toe ends at `size - depth` from the hub, so `size` must not be less than
        // the depth.
        const float toSquare = size / std::max(std::abs(up.x), std::abs(up.z));
        plan.ribs.push_back({hub + up * toSquare, hub + up * (size - ramp.deck), -up});
    }
    return plan;
}

}  // namespace

RampPlan StraightPlan(const Ramp& ramp, float width) {
    RampPlan plan;
    for (const float x : {-width / 2, width / 2}) {
        // The back lies at +depth / 2 and the toe at -depth / 2, which centres the ramp on the
        // pivot.
        plan.ribs.push_back({{x, 0, ramp.depth() / 2}, {x, 0, (ramp.depth() / 2) - ramp.deck}, {0, 0, -1}});
    }
    return plan;
}

RampPlan RoundCornerPlan(const Ramp& ramp) {
    return OuterCorner(ramp, Fan(-90, 0, kQuarterTurnPieces));
}

RampPlan MitredCornerPlan(const Ramp& ramp) {
    return OuterCorner(ramp, {{0, 0, -1}, {1, 0, -1}, {1, 0, 0}});
}

RampPlan BowlCornerPlan(const Ramp& ramp, float size) {
    return InnerCorner(ramp, size, Fan(180, 90, kQuarterTurnPieces));
}

RampPlan MitredBowlCornerPlan(const Ramp& ramp) {
    // With the size equal to the depth, the toes all meet in the hub.
    return InnerCorner(ramp, ramp.depth(), {{-1, 0, 0}, {-1, 0, 1}, {0, 0, 1}});
}

RampPlan MoundPlan(const Ramp& ramp, float lipRadius) {
    RampPlan plan{.ribs = {}, .closed = true};
    for (const Vec3 out : Fan(0, 360, kFullTurnPieces)) {
        plan.ribs.push_back({out * (lipRadius - ramp.deck), out * lipRadius, out});
    }
    return plan;
}

RampPlan BasinPlan(const Ramp& ramp, float lipRadius) {
    RampPlan plan{.ribs = {}, .closed = true};
    // Runs the other way round than the mound, because these ribs point inward.
    for (const Vec3 up : Fan(360, 0, kFullTurnPieces)) {
        plan.ribs.push_back({up * (lipRadius + ramp.deck), up * lipRadius, -up});
    }
    return plan;
}

}  // namespace velmora
