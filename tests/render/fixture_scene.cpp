/*
 * Builds the scene that the drawing tests look at: a grey floor, a red cube, a green post with two
 * bones, a sun and a camera. Objects go into the current app's scene, so an app must exist before
 * a FixtureScene is made. Meshes stand on their origin, which lets a position name the middle of
 * an object's foot.
 */
#include "render/fixture_scene.h"

#include "platform/scene/application.h"

namespace velmora {
namespace {

/// Stands on the origin; its texture coordinates are metres.
Mesh Box(Vec3 size) {
    Mesh mesh{.subMeshes = {{}}};
    for (const Vec3 normal : {kUp, kDown, kRight, -kRight, kForward, -kForward}) {
        // A view direction along y cannot have kUp as its up vector as well, so the top and bottom
        // faces use kForward.
        const Quat facing = Quat::lookRotation(normal, normal.y == 0 ? kUp : kForward);
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            // Puts a unit face half a unit out along its normal, lifts it so that the bottom lies
            // at y = 0, then scales. For size 2 the top is (0.5 + 0.5) * 2 = 2.
            mesh.positions.push_back((facing * Vec3{corner.x - 0.5f, corner.y - 0.5f, 0.5f} + kUp / 2) * size);
            mesh.normals.push_back(normal);
            mesh.uvs.push_back(corner);
        }
        for (const std::uint32_t index : {0, 1, 2, 0, 2, 3}) mesh.subMeshes[0].push_back(first + index);
    }
    return mesh;
}

std::vector<MaterialPtr> Only(const Material& material) {
    return {std::make_shared<Material>(material)};
}

Transform& AddPost(Vec3 position) {
    Mesh mesh = Box({0.6f, 2, 0.6f});
    // The comparison serves as the bone index: vertices at y = 2 follow bone 1 and those at y = 0
    // bone 0. The bones list below must keep that order.
    for (const Vec3 point : mesh.positions) mesh.boneWeights.push_back({.bones = {point.y > 1}});
    // Undoes the upper bone's resting height of 2, so the unposed post keeps its shape.
    mesh.bindPoses = {Mat4{}, Mat4::trs(kDown * 2)};

    GameObject& post = app().scene().create("post");
    post.transform().setPosition(position);
    Transform& upper = post.createChild("upper").transform();
    upper.setLocalPosition(kUp * 2);
    post.add<SkinnedMeshRenderer>(std::make_shared<Mesh>(mesh), Only({.color = {0, 0.8f, 0}})).bones = {
        post.transform(), upper};
    return upper;
}

}  // namespace

GameObject& AddCube(Vec3 position, Vec3 size, const Material& material) {
    GameObject& cube = app().scene().create("cube");
    cube.transform().setPosition(position);
    cube.transform().setLocalScale(size);
    cube.add<MeshRenderer>(std::make_shared<Mesh>(Box(kOne)), Only(material));
    return cube;
}

FixtureScene::FixtureScene()
    : camera(app().scene().create("camera").add<Camera>()),
      sun(app().scene().create("sun").add<Light>()),
      cube(AddCube(kCubePlace, kOne, {.color = {0.8f, 0, 0}})),
      upperBone(AddPost(kPostPlace)) {
    // The cube is 1 high and stands at -1, so its top is the floor at y = 0.
    AddCube(kDown, {60, 1, 60}, {.color = {0.6f, 0.6f, 0.6f}}).require<MeshRenderer>().castsShadows = false;
    sun->transform().setEulerAngles({45, 90, 0});
    camera->transform().setPose({0, 4, -7}, Quat::euler(20, 0, 0));
}

Pixel FixtureScene::at(const Image& screen, Vec3 point) const {
    const Vec3 place = camera->worldToScreenPoint(point);
    // Screen points count y from the bottom and image rows from the top: in a picture 270 high, y
    // = 0 is row 269.
    return screen.at(static_cast<int>(place.x), screen.height() - 1 - static_cast<int>(place.y));
}

}  // namespace velmora
