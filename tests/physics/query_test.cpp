/*
 * Puts colliders at known places and checks what rays, swept spheres and overlap tests report.
 * Most expected numbers follow from the geometry of the shapes. Apart from one test that moves and
 * switches objects between its queries, the scenes stand still, and no physics step is run, so
 * answers have to come from the current state of the scene.
 */
#include "physics_fixture.h"

namespace velmora {
namespace {

using Queries = PhysicsTest;
using Role = Collider::Role;

// A ray from y = 10 looks for the top of each shape. The scale is set on the parent after the
// collider was added, so it must reach the shape through the hierarchy. A sphere grows by its
// largest scale: radius 0.5 * 4 around y = 1 gives 3. A capsule along z takes its radius from x
// and y: 0.5 * 2 gives 1. A flattened box can still be hit, but a mesh squeezed to no width
// cannot.
TEST_F(Queries, MeetEveryShapeUnderAnyScale) {
    const struct {
        std::function<void(GameObject&)> add;
        Vec3 scale;
        std::optional<float> top;
    } cases[] = {
        {[](GameObject& o) { o.add<BoxCollider>(); }, {1, 6, 2}, 3},
        {[](GameObject& o) { o.add<BoxCollider>(); }, {-1, 2, 1}, 1},
        {[](GameObject& o) { o.add<BoxCollider>(); }, {1, 0, 1}, 0},
        {[](GameObject& o) { o.add<BoxCollider>(); }, {0, 0, 0}, std::nullopt},
        {[](GameObject& o) { o.add<SphereCollider>(0.5f, kUp); }, {4, 1, 1}, 3},
        {[](GameObject& o) { o.add<SphereCollider>(0.5f); }, {0, 0, 0}, std::nullopt},
        {[](GameObject& o) { o.add<CapsuleCollider>(0.5f, 2.0f); }, {1, 3, 1}, 3},
        {[](GameObject& o) { o.add<CapsuleCollider>(0.5f, 2.0f, CapsuleCollider::Axis::Z); }, {2, 1, 9}, 1},
        {[](GameObject& o) { o.add<MeshCollider>(Strip({{-1, 0}, {1, 2}})); }, {-2, 4, 3}, 4},
        {[](GameObject& o) { o.add<MeshCollider>(Strip({{-1, 0}, {1, 2}})); }, {0, 1, 1}, std::nullopt},
    };
    for (const auto& c : cases) {
        GameObject& parent = Place({});
        c.add(Place({}, &parent));
        parent.transform().setLocalScale(c.scale);
        const auto hit = physics.raycast(kUp * 10, kDown);
        ASSERT_EQ(hit.has_value(), c.top.has_value()) << &c - cases;
        if (hit) {
            EXPECT_NEAR(hit->point.y, *c.top, 1e-5) << &c - cases;
        }
        parent.destroy();
    }
}

// These comparisons are exact on purpose: a ray moved along an upright face must report the same
// distance to the last bit, even on a box turned by 37 degrees.
TEST_F(Queries, AreExactOnFlatAndVerticalFaces) {
    AddGround();
    AddBox({3, 1, 210}, {8, 2, 3}).transform().setEulerAngles({0, 37, 0});
    const auto floor = physics.raycast({1.3f, 0.67f, 203.7f}, kDown);
    EXPECT_EQ(floor->normal, kUp);
    EXPECT_EQ(floor->distance, 0.67f);
    const auto wallAt = [&](float y) { return physics.raycast({1.3f, y, 203.7f}, {0.1f, 0, 1}, 15)->distance; };
    for (const float y : {0.4f, 0.5f, 1.9f}) EXPECT_EQ(wallAt(y), wallAt(0.3f));
}

TEST_F(Queries, SeeMovesAndSwitchesAtOnce) {
    GameObject& parent = Place({});
    auto& box = Place({}, &parent).add<BoxCollider>();
    const auto isAt = [&](float x) { return physics.raycast({x, 5, 0}, kDown).has_value(); };
    EXPECT_TRUE(isAt(0));
    parent.transform().setPosition({30, 0, 0});
    EXPECT_TRUE(isAt(30) && !isAt(0));
    parent.setActive(false);
    EXPECT_FALSE(isAt(30));
    // A move made while the object is inactive must count once it is active again.
    parent.transform().setPosition({60, 0, 0});
    parent.setActive(true);
    EXPECT_TRUE(isAt(60));
    box.setEnabled(false);
    EXPECT_FALSE(isAt(60));
}

TEST_F(Queries, MeetEveryRoleButNotWhatTheyStartInOrSkip) {
    AddBox({}, kOne * 2);
    Rigidbody& rider = AddRider({0, -0.4f, 3});
    Place({0, 0.4f, 1}, &rider.object()).add<SphereCollider>(0.5f, Vec3{}, Role::Trigger);
    const Collider& handle = AddBox({0, 0, 9}, kOne, Role::QueryOnly);
    const Collider& trigger = AddBox({0, 0, 6}, kOne, Role::Trigger);

    // The ray starts inside the first box and so leaves it out. It meets the rider, the trigger
    // the rider carries at z = 4, and the boxes at 6 and 9; skipping the rider also skips its
    // child.
    EXPECT_EQ(physics.raycastAll({}, kForward).size(), 4);
    const auto hits = physics.raycastAll({}, kForward, 100, &rider.object());
    ASSERT_EQ(hits.size(), 2);
    // Hits come nearest first, although the farther box was created earlier.
    EXPECT_EQ(hits[0].collider, &trigger);
    EXPECT_EQ(hits[1].collider, &handle);

    const auto swept = physics.sphereCast({0, 1.1f, 0}, 1, kForward * 3, 20, &rider.object());
    // The sphere's centre passes 0.6 above the box's edge at y = 0.5, z = 5.5. With radius 1 it
    // touches when it is sqrt(1 - 0.36) = 0.8 short of it. The direction's length of 3 does not
    // scale the distance.
    EXPECT_NEAR(swept->distance, 5.5 - 0.8, 1e-5);
    EXPECT_LT(distance(swept->point, {0, 0.5f, 5.5f}), 1e-5);
    EXPECT_FALSE(physics.raycast({0, 0, 5}, kForward, 0.49f));
    EXPECT_FALSE(physics.raycast({0, 0, 5}, {}));

    // Unlike a cast, an overlap test does count a shape that it starts in.
    EXPECT_TRUE(physics.checkSphere({}, 0.1f));
    EXPECT_TRUE(physics.checkSphere({0, 0, 3}, 1));
    EXPECT_FALSE(physics.checkSphere({0, 0, 3}, 1, &rider.object()));
}

TEST_F(Queries, FindEachOfManyAndStayInTheirOwnGame) {
    for (int i = 0; i < 300; ++i) AddBox({static_cast<float>(i) * 2, 0, 0}, kOne);
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(physics.raycast({static_cast<float>(i) * 2, 5, 0}, kDown));
    TestApp other;
    EXPECT_FALSE(other.service<Physics>().raycast(kUp * 5, kDown));
}

}  // namespace
}  // namespace velmora
