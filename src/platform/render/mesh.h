#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace velmora {

/// The bones that move one vertex, as places in the renderer's bone list. The weights add up to 1; unused
/// ones are 0.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// Triangles as plain data. A triangle (a, b, c) faces the way of cross(b - a, c - a): clockwise as seen
/// from its front. A mesh does not change once it has been handed to a renderer.
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    /// Empty, or one for each position; see Material::Mapping for their unit.
    std::vector<Vec2> uvs;
    /// Empty (white), or one for each position. They multiply the material's colour and alpha.
    std::vector<Color> colors;
    /// One list of indices, three to a triangle, for each material of the renderer.
    std::vector<std::vector<std::uint32_t>> subMeshes;

    /// Skinned meshes only: one for each position.
    std::vector<BoneWeights> boneWeights;
    /// Skinned meshes only: for each bone, from the mesh's space into that bone's space at rest.
    std::vector<Mat4> bindPoses;

    /// Walks over all positions.
    Bounds bounds() const;
    int triangleCount() const;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace velmora
