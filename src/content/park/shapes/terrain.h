#pragma once

#include "content/park/shapes/jib_shape.h"

/// The pieces whose riding surface is more than one ramp.
namespace velmora {

/// The giant ramp that speed is gathered on: ridden toward -z from its deck.
void AddRollIn(JibShape& shape);
/// A roll-in that ends in a launch ramp at -z.
void AddBigAir(JibShape& shape);
void AddVertRamp(JibShape& shape);
void AddSpine(JibShape& shape);
void AddAFrame(JibShape& shape);
void AddRoller(JibShape& shape);
void AddPyramid(JibShape& shape);
void AddDome(JibShape& shape);
/// A round bowl inside a bank.
void AddCrater(JibShape& shape);
void AddFullPipe(JibShape& shape);
/// Half a bowl whose wall leans over, open toward -z.
void AddCradle(JibShape& shape);

}  // namespace velmora
