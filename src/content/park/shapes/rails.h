#pragma once

#include "content/park/shapes/jib_shape.h"

namespace velmora {

/// A round rail 1.5 high that bends down into its end posts.
void AddHandrail(JibShape& shape, float length);
/// A low square bar. Its posts go on below the ground, so that it also stands when it is raised or tilted.
void AddFlatBar(JibShape& shape, float length);
/// A thick pipe 1.5 high over a lattice, on trestles that also stand in the sea.
void AddTrussRail(JibShape& shape, float length);
/// A low glowing rail that speeds the rider up.
void AddBoostRail(JibShape& shape, float length);
/// A round rail whose top follows a line of (z, height), with a grind line on each piece of it.
void AddShapedRail(JibShape& shape, const Outline& top);

/// A guard rail for a high deck. It is only for the eye.
void AddGuardRail(JibShape& shape, Vec3 from, Vec3 to);

}  // namespace velmora
