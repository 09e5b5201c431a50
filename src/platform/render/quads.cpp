/*
 * Builds one mesh from a list of quads, four vertices and two triangles each, all in a single
 * sub-mesh. The item only points at the caller's material pointer, which must therefore outlive
 * it.
 */
#include "platform/render/quads.h"

namespace velmora {
namespace {

void AddQuad(Mesh& mesh, const Quad& quad) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    // Clockwise from the top left; corner (1, 0) becomes middle + toRight + toTop.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        mesh.positions.push_back(quad.middle + (quad.toRight * ((2 * corner.x) - 1)) +
                                 (quad.toTop * (1 - (2 * corner.y))));
        mesh.uvs.push_back(quad.uvMin + (quad.uvMax - quad.uvMin) * corner);
        mesh.colors.push_back(quad.color);
    }
    // Indices count from the quad's own first vertex: the second quad gets 4, 5, 6, 4, 6, 7.
    for (const std::uint32_t index : {0U, 1U, 2U, 0U, 2U, 3U}) mesh.subMeshes.front().push_back(first + index);
}

}  // namespace

DrawItem QuadsItem(std::span<const Quad> quads, const MaterialPtr& material, const Mat4& matrix) {
    auto mesh = std::make_shared<Mesh>();
    mesh->subMeshes.resize(1);
    for (const Quad& quad : quads) AddQuad(*mesh, quad);
    return {.mesh = mesh, .materials = {&material, 1}, .matrix = matrix, .bounds = mesh->bounds().transformed(matrix)};
}

}  // namespace velmora
