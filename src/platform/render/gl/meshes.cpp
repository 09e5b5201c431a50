/*
 * Turns meshes into vertex and index buffers and draws their sub-meshes. A mesh is uploaded once
 * through `DeviceCopies`, while the posed vertices of a view go together into one shared buffer
 * that `uploadPoses` refills. `draw` then points position and normal at either the mesh's own
 * vertices or the item's stretch of that buffer; the other attributes always come from the mesh.
 */
#include "platform/render/gl/meshes.h"

#include <cstddef>
#include <numeric>

#include "platform/render/image.h"

namespace velmora::gl {
namespace {

// These are the attribute locations, counted from 0, so the order must agree with the inputs of
// the vertex shaders.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kUAxes, kVAxes };

struct Vertex {
    vec3 position;
    vec3 normal;
    vec2 uv;
    Pixel color;
    /// How much of the texture's u and v directions runs along each of the mesh's axes: from these the shader
    /// works out how far a scale stretches the surface under the texture.
    Pixel uAxes;
    Pixel vAxes;
};

/// Groups the vertices that triangles join into patches. A patch takes one stretch as a whole, so that its
/// texture stays in one piece.
class Patches {
public:
    explicit Patches(const Mesh& mesh) : parents_(mesh.positions.size()) {
        std::iota(parents_.begin(), parents_.end(), 0);
        for (const auto& indices : mesh.subMeshes) {
            // Joins each corner to the first of its triangle: for `i` = 5 that is index 5 - 2 = 3.
            for (std::size_t i = 0; i < indices.size(); ++i) parents_[of(indices[i])] = of(indices[i - (i % 3)]);
        }
    }

    // Follows the parents to the patch's representative and shortens the path on the way, which
    // keeps later searches quick.
    std::size_t of(std::size_t vertex) {
        while (parents_[vertex] != vertex) vertex = parents_[vertex] = parents_[parents_[vertex]];
        return vertex;
    }

private:
    std::vector<std::size_t> parents_;
};

/// The squares of a direction's components, which add up to 1.
vec3 AxisShares(const vec3& direction) {
    // A triangle without area or without texture coordinates gives a zero direction, which must
    // not be divided by.
    const float squaredLength = glm::dot(direction, direction);
    return squaredLength > 0 ? direction * direction / squaredLength : vec3(0);
}

Pixel PackShares(const vec3& sum) {
    const float total = sum.x + sum.y + sum.z;
    // Sums of (3, 1, 0) become 0.75, 0.25 and 0. A patch with no usable direction gets 1 for every
    // axis.
    const vec3 shares = total > 0 ? sum / total : vec3(1);
    return ToPixel({shares.x, shares.y, shares.z, 0});
}

void FindTextureAxes(const Mesh& mesh, std::vector<Vertex>& vertices) {
    Patches patches(mesh);
    std::vector<std::pair<vec3, vec3>> sums(vertices.size(), {vec3(0), vec3(0)});
    for (const auto& indices : mesh.subMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vertex& a = vertices[indices[i]];
            const Vertex& b = vertices[indices[i + 1]];
            const Vertex& c = vertices[indices[i + 2]];
            const vec3 ab = b.position - a.position;
            const vec3 ac = c.position - a.position;
            const float area = glm::length(glm::cross(ab, ac));
            auto& [u, v] = sums[patches.of(indices[i])];
            // This combination of edges cancels the change in v and leaves the direction in which
            // u grows; the next line does the reverse. Shares are squares, so opposite directions
            // do not cancel out, and weighting by area keeps slivers from counting much. `area` is
            // really twice the area, which drops out in `PackShares`.
            u += AxisShares((ab * (c.uv.y - a.uv.y)) - (ac * (b.uv.y - a.uv.y))) * area;
            v += AxisShares((ac * (b.uv.x - a.uv.x)) - (ab * (c.uv.x - a.uv.x))) * area;
        }
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].uAxes = PackShares(sums[patches.of(i)].first);
        vertices[i].vAxes = PackShares(sums[patches.of(i)].second);
    }
}

std::vector<Vertex> VerticesOf(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = ToGlm(mesh.positions[i]);
        vertices[i].normal = i < mesh.normals.size() ? ToGlm(mesh.normals[i]) : vec3(0, 1, 0);
        vertices[i].uv = i < mesh.uvs.size() ? ToGlm(mesh.uvs[i]) : vec2(0);
        vertices[i].color = i < mesh.colors.size() ? ToPixel(mesh.colors[i]) : Pixel{255, 255, 255, 255};
    }
    // Must come after the loop, since it reads the positions and texture coordinates.
    FindTextureAxes(mesh, vertices);
    return vertices;
}

template <typename Layout>
void PointAtShape(std::size_t start) {
    // `Layout` needs a `position` and a `normal` of three floats each. The pointers refer to the
    // array buffer bound at the time.
    SetAttribute(kPosition, 3, GL_FLOAT, sizeof(Layout), start + offsetof(Layout, position));
    SetAttribute(kNormal, 3, GL_FLOAT, sizeof(Layout), start + offsetof(Layout, normal));
}

}  // namespace

Meshes::Copy::Copy(const Mesh& mesh) {
    std::vector<std::uint32_t> all;
    for (const auto& subMesh : mesh.subMeshes) {
        // Sub-meshes of 6 and 3 indices start at bytes 0 and 24.
        starts.push_back(all.size() * sizeof(std::uint32_t));
        all.insert(all.end(), subMesh.begin(), subMesh.end());
    }
    // The vertex array records the index buffer and the attribute pointers, so it has to be bound
    // before them.
    glBindVertexArray(layout.id());
    Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, all, GL_STATIC_DRAW);
    Upload<Vertex>(GL_ARRAY_BUFFER, vertices, VerticesOf(mesh), GL_STATIC_DRAW);
    PointAtShape<Vertex>(0);
    SetAttribute(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(kUAxes, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, uAxes));
    SetAttribute(kVAxes, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, vAxes));
}

void Meshes::uploadPoses(const SceneView& view) {
    std::vector<PosedVertex> all;
    poseStarts_.clear();
    for (const DrawItem& item : view.items) {
        if (item.posed.empty()) continue;
        // The key is the item's address, so the view's items must not move between this and
        // `draw`.
        poseStarts_[&item] = all.size() * sizeof(PosedVertex);
        all.insert(all.end(), item.posed.begin(), item.posed.end());
    }
    Upload<PosedVertex>(GL_ARRAY_BUFFER, poses_, all, GL_STREAM_DRAW);
}

void Meshes::draw(const DrawItem& item, std::size_t subMesh) {
    const Copy& copy = copies_.of(item.mesh);
    glBindVertexArray(copy.layout.id());
    if (!item.posed.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, poses_.id());
        // The mesh's indices are used for the pose too, so `posed` must follow the order of the
        // mesh's vertices. `at` throws if `uploadPoses` did not see this item.
        PointAtShape<PosedVertex>(poseStarts_.at(&item));
    } else if (!item.mesh->boneWeights.empty()) {
        // Items share the mesh's vertex array, which may still point at the pose of one drawn
        // earlier.
        glBindBuffer(GL_ARRAY_BUFFER, copy.vertices.id());
        PointAtShape<Vertex>(0);
    }
    // Mirroring reverses the winding of the triangles, so the front face is switched with it.
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->subMeshes[subMesh].size()), GL_UNSIGNED_INT,
                   BufferOffset(copy.starts[subMesh]));
}

}  // namespace velmora::gl
