#pragma once

#include <vector>

#include "content/kit/mesh_builder.h"
#include "park/jib_kinds.h"
#include "platform/math/random.h"
#include "platform/render/material.h"

/// The world round a park. Each function adds one root object.
namespace velmora {

class GameObject;
class MeshRenderer;
class Scene;

/// The ground reaches this far from the origin along x and z.
inline constexpr float kGroundReach = kParkReach;
/// The promenade lies between the ground and this line, where the guards stand.
inline constexpr float kPromenadeReach = 408;
inline constexpr float kSeaLevel = -1;

/// Shows the ground's texture at its usual size, on a mesh whose texture coordinates are metres.
MaterialPtr MakePavingMaterial();
GameObject& AddGround(Scene& scene);
GameObject& AddPromenade(Scene& scene, const MaterialPtr& paving);
GameObject& AddGuards(Scene& scene);
/// Four painted walls, each a metre long and turned so that its inside faces -z, for the park editor to stretch
/// round a park.
GameObject& AddParkBounds(Scene& scene);
/// Meadows, woods, hills and a far skyline.
GameObject& AddLand(Scene& scene);
/// The square and the avenue that the city missions are built in, and the buildings round them.
GameObject& AddCity(Scene& scene, const MaterialPtr& paving);
/// Nothing in it is solid.
GameObject& AddSea(Scene& scene);

// What the pieces of scenery share

/// Makes the object a solid floor as large as the ground and its promenade.
void AddSlab(GameObject& object, float top);
/// Draws the mesh on a new child. It casts no shadow.
MeshRenderer& AddBackdrop(GameObject& parent, std::string name, MeshBuilder& mesh, std::vector<MaterialPtr> materials);
/// Vertex colours, with that share of the haze.
MaterialPtr MakeBackdropMaterial(float haze);
/// A level rectangle between two corners given as (x, z).
void AddPatch(MeshBuilder& mesh, Vec2 from, Vec2 to, float height = 0);
/// A faceted hill standing on the pen's origin, `foot` at its base and `peak` at its top.
void AddFacetedHill(MeshBuilder& mesh, Vec3 radii, Color foot, Color peak, Random& random);

/// Windows, in storeys of this height and bays of this width.
inline constexpr float kStorey = 4;
MaterialPtr MakeFacadeMaterial(float haze);
/// Four walls with windows from `base` up, in the pen's colour. `size` is rounded to whole bays by the caller.
void AddFacades(MeshBuilder& mesh, Vec3 base, Vec3 size);

}  // namespace velmora
