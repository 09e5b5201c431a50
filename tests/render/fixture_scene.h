#pragma once

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"

namespace velmora {

GameObject& AddCube(Vec3 position, Vec3 size, const Material& material);

/// A grey floor, a red cube and a green skinned post two metres tall, under a sun that stands 45 degrees high on the
/// left. The camera looks down at them from the front.
struct FixtureScene {
    static constexpr Vec3 kCubePlace{-3, 0, 0};
    static constexpr Vec3 kPostPlace{1, 0, 0};

    FixtureScene();

    /// What `screen` shows at a point of the world.
    Pixel at(const Image& screen, Vec3 point) const;

    Ref<Camera> camera;
    Ref<Light> sun;
    Ref<GameObject> cube;
    /// Carries the top of the post.
    Ref<Transform> upperBone;
};

}  // namespace velmora
