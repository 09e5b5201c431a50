#pragma once

#include <vector>

#include "platform/render/renderable.h"

namespace velmora {

class Transform;

/// Draws a mesh where its object stands, each sub-mesh with the material of the same place.
class MeshRenderer : public Renderable {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> materials);

    MeshPtr mesh;
    /// Other renderers may use the same materials; to change one for this object alone, see material().
    std::vector<MaterialPtr> sharedMaterials;
    /// Switch it off for the ground and for distant scenery.
    bool castsShadows = true;

    /// This renderer's own copy of a material: made at the first call, and put in the shared one's place.
    Material& material(std::size_t index = 0);
    /// The upright box around the mesh in the world.
    Bounds bounds();

    std::optional<DrawItem> drawItem(const SceneView& view) override;

private:
    const Bounds& meshBounds();
    DrawItem::Shadow shadowAt(const Mat4& matrix);

    std::vector<MaterialPtr> ownMaterials_;
    MeshPtr measuredMesh_;
    Bounds meshBounds_{};
    std::optional<Mat4> lastMatrix_;
    int drawsUntilStill_ = 0;
};

/// Draws a mesh bent by bones. Only the bones place it: its own object's transform plays no part.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    /// Stands in for any bone that is missing from the list. With neither, nothing is drawn.
    Ref<Transform> rootBone;
    /// In the order of the mesh's bind poses.
    std::vector<Ref<Transform>> bones;

    std::optional<DrawItem> drawItem(const SceneView& view) override;

private:
    std::vector<Mat4> skinMatrices() const;

    std::vector<PosedVertex> posed_;
};

}  // namespace velmora
