#pragma once

#include "content/park/shapes/jib_shape.h"

/// The objects that dress a park or do something of their own.
namespace velmora {

constexpr float kWarpGateRadius = 1;
constexpr float kWarpGateHeight = 3;
constexpr int kTrampolineSides = 20;
constexpr float kTrampolineMatRadius = 3.9f;
constexpr float kTrampolineMatHeight = 0.3f;

void AddWarpGate(JibShape& shape);
/// The mat has no collider here: it is a part of its own, which riders recognise by name.
void AddTrampoline(JibShape& shape);
void AddTreeProp(JibShape& shape);
void AddPalmProp(JibShape& shape);
void AddFloodlightProp(JibShape& shape);
void AddHedge(JibShape& shape);
void AddTrafficCones(JibShape& shape);
void AddBarrels(JibShape& shape);
void AddFlagArch(JibShape& shape);

}  // namespace velmora
