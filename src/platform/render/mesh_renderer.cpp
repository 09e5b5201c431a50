/*
 * Turns meshes into draw items. A rigid mesh goes out with its matrix, and its recent movement
 * decides whether its shadow counts as still or moving. A skinned one is posed here, vertex by
 * vertex, into the space its bones' matrices lead to, and so goes out without a matrix.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>

#include "platform/scene/transform.h"

namespace velmora {
namespace {

/// Something that has moved is likely to move again; only after this many pictures at rest is its shadow kept.
constexpr int kDrawsToSettle = 90;
/// The lens of the moving shadows would bend the edges of anything larger, in metres across.
constexpr float kLargestMover = 3;

PosedVertex Skin(const Mesh& mesh, std::size_t vertex, const std::vector<Mat4>& matrices) {
    const BoneWeights& influence = mesh.boneWeights[vertex];
    PosedVertex posed;
    for (std::size_t i = 0; i < influence.weights.size(); ++i) {
        // Unused places are skipped before their bone is looked up, since at() throws for one that
        // does not exist.
        if (influence.weights[i] == 0) continue;
        const Mat4& matrix = matrices.at(influence.bones[i]);
        posed.position += matrix.transformPoint(mesh.positions[vertex]) * influence.weights[i];
        posed.normal += matrix.transformVector(mesh.normals[vertex]) * influence.weights[i];
    }
    return posed;
}

// A negative determinant, as from a scale of (-1, 1, 1), turns the triangles' winding around.
bool Mirrors(const Mat4& matrix) {
    return dot(cross(matrix.column(0), matrix.column(1)), matrix.column(2)) < 0;
}

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> materials)
    : mesh(std::move(shape)), sharedMaterials(std::move(materials)) {}

// Gives this renderer a copy of the material at its first use, so that changes do not reach others
// that share it. Later calls return the same copy, until someone puts another material in the
// slot; that one is then copied in turn.
Material& MeshRenderer::material(std::size_t index) {
    MaterialPtr& used = sharedMaterials.at(index);
    ownMaterials_.resize(sharedMaterials.size());
    if (!used || used != ownMaterials_[index]) {
        used = used ? std::make_shared<Material>(*used) : std::make_shared<Material>();
        ownMaterials_[index] = used;
    }
    return *used;
}

Bounds MeshRenderer::bounds() {
    return meshBounds().transformed(transform().matrix());
}

const Bounds& MeshRenderer::meshBounds() {
    // Measured again only when the pointer changes; a mesh altered in place would keep its old
    // bounds.
    if (measuredMesh_ != mesh) {
        measuredMesh_ = mesh;
        meshBounds_ = mesh ? mesh->bounds() : Bounds{};
    }
    return meshBounds_;
}

std::optional<DrawItem> MeshRenderer::drawItem(const SceneView& /*view*/) {
    if (!mesh) return std::nullopt;
    const Mat4 matrix = transform().drawMatrix();
    // The fields are filled in order: meshBounds() has to refresh the stored bounds before
    // shadowAt() reads them.
    return DrawItem{.mesh = mesh,
                    .materials = sharedMaterials,
                    .matrix = matrix,
                    .bounds = meshBounds().transformed(matrix),
                    .mirrored = Mirrors(matrix),
                    .shadow = shadowAt(matrix)};
}

DrawItem::Shadow MeshRenderer::shadowAt(const Mat4& matrix) {
    // The first call has no earlier matrix and counts as rest. A change sets the count to 90, and
    // each later call at rest takes one off, so the 90th makes the shadow still. This counts
    // calls, and runs even while no shadow is cast.
    drawsUntilStill_ = lastMatrix_.value_or(matrix) != matrix ? kDrawsToSettle : std::max(drawsUntilStill_ - 1, 0);
    lastMatrix_ = matrix;
    if (!castsShadows) return DrawItem::Shadow::None;
    const bool moving = drawsUntilStill_ > 0 && length(meshBounds_.transformed(matrix).size()) < kLargestMover;
    return moving ? DrawItem::Shadow::Moving : DrawItem::Shadow::Still;
}

// Skinning on the processor is done once for the shadow and the picture, and software drivers do it worse.
std::optional<DrawItem> SkinnedMeshRenderer::drawItem(const SceneView& /*view*/) {
    if (!mesh || mesh->boneWeights.empty()) return std::nullopt;
    const std::vector<Mat4> matrices = skinMatrices();
    // No matrices means that a bone is missing and has no root to stand in, so nothing is drawn.
    if (matrices.empty()) return std::nullopt;

    posed_.resize(mesh->positions.size());
    const Vec3 first = Skin(*mesh, 0, matrices).position;
    Bounds reach{first, first};
    for (std::size_t i = 0; i < posed_.size(); ++i) {
        posed_[i] = Skin(*mesh, i, matrices);
        reach = reach.including(posed_[i].position);
    }
    // The first bone of the first vertex speaks for the whole mesh on mirroring.
    return DrawItem{.mesh = mesh,
                    .materials = sharedMaterials,
                    .bounds = reach,
                    .posed = posed_,
                    .mirrored = Mirrors(matrices.at(mesh->boneWeights.front().bones.front())),
                    .shadow = castsShadows ? DrawItem::Shadow::Moving : DrawItem::Shadow::None};
}

std::vector<Mat4> SkinnedMeshRenderer::skinMatrices() const {
    std::vector<Mat4> matrices;
    matrices.reserve(mesh->bindPoses.size());
    for (std::size_t i = 0; i < mesh->bindPoses.size(); ++i) {
        const Ref<Transform>& bone = i < bones.size() && bones[i] ? bones[i] : rootBone;
        if (!bone) return {};
        // The bind pose applies first, taking the vertex into the bone's space at rest; the bone
        // then carries it to where it is now.
        matrices.push_back(bone->drawMatrix() * mesh->bindPoses[i]);
    }
    return matrices;
}

}  // namespace velmora
