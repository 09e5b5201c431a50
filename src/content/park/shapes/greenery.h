#pragma once

#include "content/kit/mesh_builder.h"
#include "platform/math/random.h"

/// Plants and lamps, which both the park objects and the scenery use. They are drawn in vertex colours, standing on
/// the pen's origin.
namespace velmora {

constexpr Color kLeafGreen = Color::hex(0x58a83c);

/// A faceted clump of leaves, lighter toward its top.
void AddFoliage(MeshBuilder& mesh, Vec3 centre, Vec3 radii, Color green, Random& random);
/// How much of a clump of leaves is thick enough to stop a rider.
constexpr float kCrownFill = 0.85f;

/// 10 high. `crowns`, when given, gets what of the leaves stops a rider.
void AddLeafyTree(MeshBuilder& mesh, Random& random, MeshBuilder* crowns = nullptr);
/// 12 high.
void AddPalm(MeshBuilder& mesh, MeshBuilder* crowns = nullptr);
/// 10 high, its lamps facing -z.
void AddFloodlight(MeshBuilder& mesh);

}  // namespace velmora
