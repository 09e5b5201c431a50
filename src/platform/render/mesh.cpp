/*
 * Measures a mesh from its lists, afresh at each call.
 */
#include "platform/render/mesh.h"

namespace velmora {

Bounds Mesh::bounds() const {
    if (positions.empty()) return {};
    // Starting at a real position keeps the origin out of the bounds.
    Bounds bounds{positions.front(), positions.front()};
    for (const Vec3& position : positions) bounds = bounds.including(position);
    return bounds;
}

int Mesh::triangleCount() const {
    std::size_t indices = 0;
    for (const auto& subMesh : subMeshes) indices += subMesh.size();
    return static_cast<int>(indices / 3);
}

}  // namespace velmora
