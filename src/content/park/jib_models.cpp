/*
 * Makes the meshes and the material list of a kind on first request and keeps them, so that all
 * objects of the kind share one model. The drawn shape holds one sub-mesh per finish; `make` drops
 * the unused ones and finds a material for each of the rest, from the catalogue or from the fixed
 * set.
 */
#include "content/park/jib_models.h"

#include "content/park/park_surfaces.h"
#include "content/park/shapes/jib_shapes.h"
#include "content/park/surface_patterns.h"

namespace velmora {
namespace {

MaterialPtr Shared(Material material) {
    return std::make_shared<Material>(std::move(material));
}

MaterialPtr BoostRailMaterial() {
    const Pattern pulses = [](Vec2 at) { return lerp(Color::hex(0x14c8ff), kWhite, smoothStep(0.55f, 1, at.y)); };
    return Shared({.name = kBoostRailMaterial,
                   .mainTexture = PatternTexture(32, pulses),
                   .mapping = Material::Mapping::Metres,
                   .unlit = true});
}

// Turns an empty mesh into null, which is how users of the model tell that a kind lacks that part.
MeshPtr FinishUnlessEmpty(MeshBuilder& builder) {
    const MeshPtr mesh = builder.finish();
    return mesh->positions.empty() ? nullptr : mesh;
}

}  // namespace

JibModels::JibModels()
    : catalogue_(MakeJibMaterials()),
      fixed_{{Finish::Boost, BoostRailMaterial()},
             {Finish::Steel, Shared({.name = "steel", .gloss = 0.5f})},
             {Finish::Paint, Shared({.name = "paint"})},
             {Finish::Glow, Shared({.name = "glow", .unlit = true})},
             {Finish::Beam,
              Shared({.name = "beam", .unlit = true, .blend = Material::Blend::Transparent, .twoSided = true})}} {}

// The reference stays valid while other kinds are added, since a `std::map` doesn't move its
// elements.
const JibModel& JibModels::modelOf(int kind) {
    const auto known = models_.find(kind);
    return known != models_.end() ? known->second : models_.emplace(kind, make(kind)).first->second;
}

JibModel JibModels::make(int kind) const {
    JibShape shape = DrawJibShape(kind);
    Mesh look = shape.look.take();
    JibModel model;
    // Materials are gathered in the order of the finishes and the erasure below keeps that order,
    // so the two lists stay in step: if sub-meshes 0 and 3 have content, they become 0 and 1, with
    // materials 0 and 1.
    for (std::size_t finish = 0; finish < look.subMeshes.size(); ++finish) {
        if (!look.subMeshes[finish].empty())
            model.materials.push_back(materialOf(static_cast<Finish>(finish), shape.materials));
    }
    std::erase_if(look.subMeshes, [](const auto& indices) { return indices.empty(); });
    // The bounds must be read before the mesh is moved away.
    model.bounds = look.bounds();
    model.bounds.min.y = 0;
    model.look = std::make_shared<const Mesh>(std::move(look));
    model.solid = FinishUnlessEmpty(shape.solid);
    model.runPlate = FinishUnlessEmpty(shape.runPlate);
    model.obstacle = FinishUnlessEmpty(shape.obstacle);
    model.circling = FinishUnlessEmpty(shape.circling);
    model.grinds = std::move(shape.grinds);
    return model;
}

// The finishes that can be repainted stand in the order of the slots.
MaterialPtr JibModels::materialOf(Finish finish, const MaterialIds& ids) const {
    return finish <= Finish::Container ? catalogue_[ids[static_cast<std::size_t>(finish)]] : fixed_.at(finish);
}

}  // namespace velmora
