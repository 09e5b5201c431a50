#pragma once

#include "content/park/shapes/jib_shape.h"

namespace velmora {

/// The cross-section of a ramp: a slope from the toe up to the lip, and a level deck behind it.
struct Ramp {
    enum class Curve {
        Straight,
        /// A circle's arc that leaves the ground smoothly.
        Arc,
        /// A quarter of an ellipse, upright at the lip, under a steel coping.
        Quarter,
        Steps,
    };

    Curve curve = Curve::Straight;
    float run = 0;
    float height = 0;
    float deck = 0;

    constexpr float depth() const { return run + deck; }
};

/// One place where the cross-section stands, seen from above. A ramp is the skin over a row of these.
struct RampRib {
    Vec3 back;
    Vec3 lip;
    /// From the lip toward the toe; longer than 1 at a mitre.
    Vec3 outward;
};

/// A ramp's plan, as ribs from left to right for someone riding up it.
struct RampPlan {
    std::vector<RampRib> ribs;
    /// A closed ring has no end walls.
    bool closed = false;
};

RampPlan StraightPlan(const Ramp& ramp, float width);
/// The outer corners are as wide as the ramp is deep and highest at (-x, +z).
RampPlan RoundCornerPlan(const Ramp& ramp);
RampPlan MitredCornerPlan(const Ramp& ramp);
/// The inner corners fill a square of that size and are high along its -x and +z sides.
RampPlan BowlCornerPlan(const Ramp& ramp, float size);
RampPlan MitredBowlCornerPlan(const Ramp& ramp);
/// All the way round the pivot with the lip at that radius, falling away from the pivot or toward it.
RampPlan MoundPlan(const Ramp& ramp, float lipRadius);
RampPlan BasinPlan(const Ramp& ramp, float lipRadius);

/// The slope from the lip to the toe, as (distance from the lip, height), `detail` times as fine as it is drawn.
Outline SlopeOf(const Ramp& ramp, int detail);

/// The riding surface in the bank material, the walls in the edge material, and steel at the lip and the toe.
void AddRamp(JibShape& shape, const Ramp& ramp, const RampPlan& plan);

}  // namespace velmora
