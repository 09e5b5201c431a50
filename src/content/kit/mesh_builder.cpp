/*
 * Gathers triangles as loose vertices, one list for each sub-mesh, and turns them into an indexed
 * mesh at the end. Transform, colour and bone weights are taken from the pen when a triangle is
 * added, so later changes to the pen leave it as it was. `take` then merges vertices that are
 * equal in every byte.
 */
#include "content/kit/mesh_builder.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace velmora {
namespace {

/// Triangles smaller than this, such as those at the pole of a sphere, are left out.
constexpr float kLeastArea = 1e-10f;

/// Of the unit cube once it is transformed: negative for a mirror image.
float Volume(const Mat4& matrix) {
    // The determinant of the three axes: a scale of (-1, 2, 3) gives -6.
    return dot(cross(matrix.column(0), matrix.column(1)), matrix.column(2));
}

/// By the inverse transpose, which keeps a normal square to its surface under any scale.
Vec3 TransformNormal(const Mat4& matrix, Vec3 normal) {
    const Vec3 x = matrix.column(0);
    const Vec3 y = matrix.column(1);
    const Vec3 z = matrix.column(2);
    // Dividing by the volume keeps the direction right under mirroring, and needs a scale without
    // zeros. Under a scale of (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0) before it is
    // normalized.
    return normalized((cross(y, z) * normal.x + cross(z, x) * normal.y + cross(x, y) * normal.z) / Volume(matrix));
}

}  // namespace

MeshBuilder& MeshBuilder::translate(Vec3 offset) {
    // Multiplied on the right, so a later call acts within the space set up by earlier ones: a
    // rotation after a move turns about the moved origin.
    pen.transform = pen.transform * Mat4::trs(offset);
    return *this;
}

MeshBuilder& MeshBuilder::rotate(Vec3 eulerDegrees) {
    pen.transform = pen.transform * Mat4::trs({}, Quat::euler(eulerDegrees));
    return *this;
}

MeshBuilder& MeshBuilder::scale(Vec3 factors) {
    pen.transform = pen.transform * Mat4::trs({}, {}, factors);
    return *this;
}

void MeshBuilder::bindTo(int bone) {
    // Bone numbers are stored in one byte, so they must lie between 0 and 255.
    pen.weigh = [bone](Vec3) { return BoneWeights{.bones = {static_cast<std::uint8_t>(bone), 0, 0, 0}}; };
}

// Expects complete triples of indices and a normal for each position. Missing texture coordinates
// become zero and missing colours white, and the other mesh's bone weights are not carried over.
void MeshBuilder::append(const Mesh& other) {
    for (const auto& indices : other.subMeshes) {
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            const auto corner = [&](std::size_t place) {
                const std::uint32_t index = indices[first + place];
                return Corner{.position = other.positions[index],
                              .normal = other.normals[index],
                              .uv = other.uvs.empty() ? Vec2{} : other.uvs[index],
                              .tint = other.colors.empty() ? Color{1, 1, 1, 1} : other.colors[index]};
            };
            triangle(corner(0), corner(1), corner(2));
        }
    }
}

void MeshBuilder::triangle(const Corner& a, const Corner& b, const Corner& c) {
    // Measured before the transform, so a small scale on the pen does not drop triangles.
    if (length(cross(b.position - a.position, c.position - a.position)) < kLeastArea) return;
    // Grows the list up to the pen's sub-mesh and never shrinks it. Starting at sub-mesh 2 leaves
    // 0 and 1 empty but present, so the numbering holds.
    triangles_.resize(std::max(triangles_.size(), static_cast<std::size_t>(pen.subMesh) + 1));
    skinned_ = skinned_ || pen.weigh;

    const bool mirrored = Volume(pen.transform) < 0;
    // Mirroring reverses the winding; swapping two corners turns the face outward again.
    for (const Corner* corner : {&a, mirrored ? &c : &b, mirrored ? &b : &c}) {
        triangles_[pen.subMesh].push_back(placed(*corner));
    }
}

MeshBuilder::Vertex MeshBuilder::placed(const Corner& corner) const {
    const Vec3 position = pen.transform.transformPoint(corner.position);
    return {.position = position,
            .normal = TransformNormal(pen.transform, corner.normal),
            .uv = corner.uv,
            .color = (pen.paint ? pen.paint(position) : pen.color) * corner.tint,
            .bones = pen.weigh ? pen.weigh(position) : BoneWeights{}};
}

Mesh MeshBuilder::take() {
    static_assert(sizeof(Vertex) == sizeof(Vec3) * 2 + sizeof(Vec2) + sizeof(Color) + sizeof(BoneWeights),
                  "vertices are compared byte by byte, so they must have no padding");
    Mesh mesh;
    // The keys are views into triangles_, not copies, so those vertices must stay in place until
    // the loops are done. Only then is the builder reset, pen included.
    std::unordered_map<std::string_view, std::uint32_t> known;
    for (const auto& vertices : triangles_) {
        auto& indices = mesh.subMeshes.emplace_back();
        for (const Vertex& vertex : vertices) {
            const std::string_view bytes(static_cast<const char*>(static_cast<const void*>(&vertex)), sizeof vertex);
            const auto [entry, isNew] = known.try_emplace(bytes, static_cast<std::uint32_t>(mesh.positions.size()));
            indices.push_back(entry->second);
            if (!isNew) continue;
            mesh.positions.push_back(vertex.position);
            mesh.normals.push_back(vertex.normal);
            mesh.uvs.push_back(vertex.uv);
            mesh.colors.push_back(vertex.color);
            // One weighted shape is enough to give all vertices an entry, which keeps the arrays
            // equally long.
            if (skinned_) mesh.boneWeights.push_back(vertex.bones);
        }
    }
    *this = {};
    return mesh;
}

}  // namespace velmora
