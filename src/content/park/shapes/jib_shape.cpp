/*
 * Sets up the shape's pens for a finish or a position, and names its grind lines.
 */
#include "content/park/shapes/jib_shape.h"

#include <algorithm>

#include <fmt/format.h>

namespace velmora {
namespace {

constexpr float kFootShade = 0.8f;
constexpr float kShadeHeight = 1.5f;

}  // namespace

MeshBuilder& JibShape::in(Finish finish, Color tint) {
    look.pen.subMesh = static_cast<int>(finish);
    look.pen.color = tint;
    // Without this, the shading that wallIn sets would carry over to the next finish.
    look.pen.paint = nullptr;
    return look;
}

MeshBuilder& JibShape::wallIn(Finish finish) {
    in(finish).pen.paint = [](Vec3 point) {
        // The shade is 0.8 at the ground, 0.9 at 0.75 and 1 from 1.5 upward.
        const float shade = lerp(kFootShade, 1.0f, std::clamp(point.y / kShadeHeight, 0.0f, 1.0f));
        return Color{shade, shade, shade, 1};
    };
    return look;
}

void JibShape::addGrind(GrindLine::Type type, Vec3 from, Vec3 to) {
    const std::string name = grinds.empty() ? "col" : fmt::format("col ({})", grinds.size());
    grinds.push_back({.name = name, .type = type, .from = from, .to = to});
}

void JibShape::place(Vec3 position, float yaw) {
    for (MeshBuilder* mesh : {&look, &solid, &runPlate, &obstacle}) {
        // Starting from the identity makes each placement absolute, not added to the last. Grind
        // lines are not moved.
        mesh->pen.transform = Mat4{};
        mesh->translate(position).rotate({0, yaw, 0});
    }
}

}  // namespace velmora
