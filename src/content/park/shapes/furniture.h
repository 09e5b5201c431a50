#pragma once

#include "content/park/shapes/jib_shape.h"

/// The things of the street that a rider grinds or jumps.
namespace velmora {

void AddBleachers(JibShape& shape);
void AddPlanter(JibShape& shape);
void AddStage(JibShape& shape);
void AddContainer(JibShape& shape);
void AddPicnicTable(JibShape& shape);
void AddBench(JibShape& shape);
void AddRoadBarrier(JibShape& shape);
void AddFence(JibShape& shape);

}  // namespace velmora
