/*
 * Builds small physics worlds for the tests from strips, boxes and spherical riders. The helpers
 * create objects in the scene of the current app, so a TestApp must exist first, and a newer one
 * receives what is placed after it. The fixture's step drives just its own game.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "support/test_app.h"

namespace velmora {

inline constexpr float kRiderRadius = 0.4f;

/// A strip 20 m wide along x, through the given points of (z, y).
inline MeshPtr Strip(const std::vector<Vec2>& profile) {
    auto mesh = std::make_shared<Mesh>();
    auto& indices = mesh->subMeshes.emplace_back();
    for (const Vec2 point : profile) {
        const auto left = static_cast<std::uint32_t>(mesh->positions.size());
        mesh->positions.insert(mesh->positions.end(), {{-10, point.y, point.x}, {10, point.y, point.x}});
        // Joins each pair of vertices to the one before it. For the second point left is 2, giving
        // triangles 0, 2, 3 and 0, 3, 1.
        if (left > 0) indices.insert(indices.end(), {left - 2, left, left + 1, left - 2, left + 1, left - 1});
    }
    return mesh;
}

inline GameObject& Place(Vec3 position, GameObject* parent = nullptr) {
    GameObject& object = app().scene().create("thing", parent);
    object.transform().setLocalPosition(position);
    return object;
}

inline BoxCollider& AddBox(Vec3 center, Vec3 size, Collider::Role role = Collider::Role::Solid) {
    return Place(center).add<BoxCollider>(size, Vec3{}, role);
}

inline void AddGround() {
    Place({}).add<MeshCollider>(Strip({{-500, 0}, {500, 0}}));
}

// The sphere's centre is one radius above the object, so the position is the rider's lowest point
// and is 0 on level ground.
inline Rigidbody& AddRider(Vec3 position, Vec3 velocity = {}) {
    GameObject& object = Place(position);
    object.add<SphereCollider>(kRiderRadius, kUp * kRiderRadius);
    auto& body = object.add<Rigidbody>(55.0f);
    body.setVelocity(velocity);
    return body;
}

class PhysicsTest : public testing::Test {
protected:
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) physics.stepPhysics();
    }

    // Must stay declared before physics, which is taken from it.
    TestApp game;
    Physics& physics = game.service<Physics>();
};

}  // namespace velmora
