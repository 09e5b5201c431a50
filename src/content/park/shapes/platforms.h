#pragma once

#include "content/park/shapes/jib_shape.h"

namespace velmora {

/// Something with upright sides and a flat top whose rim is bound in metal.
struct Platform {
    /// Convex, as (x, z), running from +x toward +z.
    Outline plan;
    float height = 0;
    /// How much the top rises for each metre along +z.
    float gradient = 0;
    Finish sides = Finish::Edge;
    Finish rim = Finish::Steel;
};

void AddPlatform(JibShape& shape, const Platform& platform);
/// A platform in the bank material with its rim in the rail material, `size` wide, high and long.
void AddRimmedBox(JibShape& shape, Vec3 size, float gradient = 0);

void AddBlock(JibShape& shape, float side);
/// A rimmed box with a grind line on each long edge, named "col" and "col (1)".
void AddLedge(JibShape& shape, Vec3 size, float gradient = 0);
/// The same with the lines named "colYoko1" and "colYoko2".
void AddGrindBox(JibShape& shape, Vec3 size);
/// Renames the first two grind lines to "colYoko1" and "colYoko2".
void NameSideGrinds(JibShape& shape);
/// Adds the lines "colTate1" and "colTate2" on the short edges of a grind box.
void AddEndGrinds(JibShape& shape, Vec3 size);
/// The two long edges of a top of that size, `x` to the side of the pivot.
void AddEdgeGrinds(JibShape& shape, Vec3 size, float x = 0, float gradient = 0);

}  // namespace velmora
