/*
 * Draws each solid with MeshBuilder under a rotation, plain and mirrored, and compares the volume
 * enclosed by its triangles with the volume known from geometry. A gap or a triangle facing inward
 * upsets that sum.
 */
#include "content/kit/mesh_builder.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// Right only for a closed mesh whose triangles all face outward.
float VolumeOf(const Mesh& mesh) {
    const auto& indices = mesh.subMeshes.front();
    // For a closed mesh the reference point cancels out, so an odd one is used: a missing face
    // would then change the result.
    const Vec3 anywhere{3, -5, 7};
    float volume = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](std::size_t place) { return mesh.positions[indices[i + place]] - anywhere; };
        const Vec3 facing = cross(corner(1) - corner(0), corner(2) - corner(0));
        // The winding must agree with the stored normal of the triangle's first vertex.
        EXPECT_GT(dot(facing, mesh.normals[indices[i]]), 0);
        // The signed volume of the tetrahedron between the triangle and the reference point.
        volume += dot(corner(0), facing) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardAlsoInAMirror) {
    const Outline bracket = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const struct {
        std::function<void(MeshBuilder&)> draw;
        // The bracket has an area of 3, so a depth of 2 gives 6; the unit square swept along 4 + 3
        // + 2 gives 9.
        float volume;
    } cases[] = {
        {[](MeshBuilder& m) { m.box({1, 1, 1}, {1, 2, 3}); }, 6},
        {[](MeshBuilder& m) { m.box({}, {2, 2, 2}, 0.5f); }, 17.0f / 3},
        {[&](MeshBuilder& m) { m.extrude(bracket, 0, 2); }, 6},
        {[&](MeshBuilder& m) { m.extrude(bracket, 2, 0); }, 6},
        {[](MeshBuilder& m) { m.sweep(RectangleOutline({1, 1}), {{0, 0, 0}, {0, 4, 0}, {3, 4, 0}, {3, 4, 2}}); }, 9},
        {[](MeshBuilder& m) { m.cone({}, {0, 0, 3}, 1, 0, 64); }, kPi},
        {[](MeshBuilder& m) { m.sphere({}, {1, 2, 3}, 64, 32); }, 8 * kPi},
        {[](MeshBuilder& m) { m.capsule({}, {0, -1, 0}, 1, 1, 64); }, 7 * kPi / 3},
        {[](MeshBuilder& m) { m.torus(2, 2, 64, 64); }, 4 * kPi * kPi},
    };
    for (const auto& c : cases) {
        // A scale of -1 reverses the winding, which the builder has to make good.
        for (const float mirror : {1.0f, -1.0f}) {
            MeshBuilder builder;
            c.draw(builder.rotate({10, 20, 30}).scale({mirror, 1, 1}));
            // One percent allows for round shapes being drawn with flat facets.
            EXPECT_NEAR(VolumeOf(builder.take()), c.volume, c.volume / 100);
        }
    }
}

}  // namespace
}  // namespace velmora
