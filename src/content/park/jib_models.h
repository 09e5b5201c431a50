#pragma once

#include <map>
#include <vector>

#include "content/park/shapes/jib_shape.h"
#include "platform/render/material.h"
#include "platform/scene/application.h"

namespace velmora {

/// What all objects of one single kind share.
struct JibModel {
    MeshPtr look;
    /// One for each sub-mesh of the look.
    std::vector<MaterialPtr> materials;
    /// Null when the kind has none.
    MeshPtr solid;
    MeshPtr runPlate;
    MeshPtr obstacle;
    MeshPtr circling;
    std::vector<GrindLine> grinds;
    /// Of what shows above the ground.
    Bounds bounds;
};

/// The models of the park objects, each made when it is first needed, and the materials that they share.
class JibModels : public Service {
public:
    JibModels();

    const JibModel& modelOf(int kind);
    const std::vector<MaterialPtr>& catalogue() const { return catalogue_; }
    const MaterialPtr& glow() const { return fixed_.at(Finish::Glow); }

private:
    JibModel make(int kind) const;
    MaterialPtr materialOf(Finish finish, const MaterialIds& ids) const;

    std::vector<MaterialPtr> catalogue_;
    /// Those that no player can change.
    std::map<Finish, MaterialPtr> fixed_;
    std::map<int, JibModel> models_;
};

}  // namespace velmora
