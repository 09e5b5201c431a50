#pragma once

#include <unordered_map>
#include <vector>

#include "platform/render/gl/device_copies.h"
#include "platform/render/gl/objects.h"
#include "platform/render/scene_view.h"

namespace velmora::gl {

/// Draws the meshes of a view, uploading each at its first use.
class Meshes {
public:
    /// Once for each view, before anything of it is drawn.
    void uploadPoses(const SceneView& view);
    void draw(const DrawItem& item, std::size_t subMesh);
    void releaseUnused() { copies_.releaseUnused(); }

private:
    struct Copy {
        explicit Copy(const Mesh& mesh);
        VertexArray layout;
        Buffer vertices;
        Buffer indices;
        /// Of each sub-mesh, in bytes.
        std::vector<std::size_t> starts;
    };

    DeviceCopies<Mesh, Copy> copies_;
    Buffer poses_;
    std::unordered_map<const DrawItem*, std::size_t> poseStarts_;
};

}  // namespace velmora::gl
