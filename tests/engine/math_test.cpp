/*
 * Pins down the conventions of rotations, vector helpers and transforms: the directions of the
 * axes, the order of angles, rounding, and the answers to input that has no proper result. Rotated
 * vectors are compared within 1e-4, while angles read back are compared exactly.
 */
#include <gtest/gtest.h>

#include "support/test_app.h"

namespace velmora {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(distance(actual, expected), 1e-4) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Angles, YawTurnsRightPitchTiltsDownAndRollComesFirst) {
    ExpectNear(Quat::euler(0, 90, 0) * kForward, kRight);
    ExpectNear(Quat::euler(90, 0, 0) * kForward, kDown);
    ExpectNear(Quat::euler(0, 0, 90) * kRight, kUp);
    // Roll takes right to up, pitch takes up to forward, and yaw takes forward to right.
    ExpectNear(Quat::euler(90, 90, 90) * kRight, kRight);
    EXPECT_FLOAT_EQ(signedAngle(kForward, kRight), 90);
}

TEST(Angles, ReadBackExactlyBetween0And360) {
    const struct {
        // At a pitch of 90, yaw and roll turn about the same line, so 40 and 10 read back as a yaw
        // of 30.
        Vec3 given, read;
    } cases[] = {
        {{0, -90, 0}, {0, 270, 0}},   {{-20.5f, 180, 0}, {339.5f, 180, 0}}, {{0, 360, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}}, {{90, 40, 10}, {90, 30, 0}},          {{180, 0, 0}, {0, 180, 180}},
    };
    for (const auto& c : cases) EXPECT_EQ(Quat::euler(c.given).eulerAngles(), c.read) << c.given.x << ' ' << c.given.y;
}

TEST(Angles, ARotationThatSettlesOnAPureYawReadsLevel) {
    Quat rotation = Quat::euler(-35, 12, 20);
    // Each step leaves 0.7 of the gap, about 5e-10 of it after 60. What rounding leaves in pitch
    // and roll must not read as a tilt.
    for (int step = 0; step < 60; ++step) rotation = lerp(rotation, Quat::euler(0, 123.4f, 0), 0.3f);
    EXPECT_EQ(rotation.eulerAngles(), (Vec3{0, 123.4f, 0}));
}

TEST(Math, DegenerateInputHasAPlainAnswer) {
    EXPECT_EQ(normalized(Vec3{}), Vec3{});
    EXPECT_EQ(lerp(Vec3{}, kUp, 7), kUp);
    EXPECT_EQ(Quat::lookRotation({}), Quat{});
    ExpectNear(Quat::fromTo(kUp, kDown) * kUp, kDown);
    ExpectNear(Quat::lookRotation(kDown) * kForward, kDown);
    EXPECT_EQ(roundToInt(2.5f), 2);
    EXPECT_EQ(roundToInt(3.5f), 4);
    EXPECT_EQ(roundToInt(1e20f), 2147483647);
}

TEST(Transform, ChildrenFollowTheirParentUnderAnyScale) {
    TestApp game;
    Transform& parent = game.scene().create("parent").transform();
    Transform& child = parent.object().createChild("child").transform();
    child.setLocalPosition({0, 0, 1});
    ExpectNear(child.position(), {0, 0, 1});

    parent.setPose({5, 0, 0}, Quat::euler(0, 90, 0));
    parent.setLocalScale({1, 2, 3});
    // The local 1 along z is scaled to 3, turned onto x and added to 5.
    ExpectNear(child.position(), {8, 0, 0});
    ExpectNear(child.worldScale(), {1, 2, 3});
    child.setPosition({1, 2, 3});
    // Its own position gives no direction to look in, so the rotation stays as it was.
    child.lookAt(child.position());
    ExpectNear(child.position(), {1, 2, 3});
    ExpectNear(child.forward(), kRight);

    parent.setLocalScale({});
    // A scale of zero cannot be inverted to find the local position, so the test asks only for a
    // finite result.
    child.setPosition({4, 4, 4});
    EXPECT_TRUE(isFinite(child.position()));
}

}  // namespace
}  // namespace velmora
