/*
 * Draws each stretch between neighbouring points as a quad of its own; fewer than two points draw
 * nothing.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/quads.h"

namespace velmora {

std::optional<DrawItem> LineRenderer::drawItem(const SceneView& view) {
    std::vector<Quad> quads;
    float travelled = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 along = points[i] - points[i - 1];
        const Vec3 middle = points[i] - (along / 2.0f);
        // At right angles to both the stretch and the line of sight, so the ribbon shows its full
        // width.
        const Vec3 across = normalized(cross(middle - view.eye, along)) * width;
        quads.push_back({middle, along / 2.0f, across / 2.0f, {travelled, 0}, {travelled + length(along), 1}});
        travelled += length(along);
    }
    if (quads.empty()) return std::nullopt;
    return QuadsItem(quads, material);
}

}  // namespace velmora
