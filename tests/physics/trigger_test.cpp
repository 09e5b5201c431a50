/*
 * Records trigger callbacks as a string of signs and compares it with the expected sequence. A
 * Witness sits on the trigger's object, the rider's object or both, and writes as the physics
 * steps run. A step that finds a new overlap reports the entry and a first stay together, so one
 * step yields "<=".
 */
#include "physics_fixture.h"

namespace velmora {
namespace {

using Triggers = PhysicsTest;
using Role = Collider::Role;

/// Writes down < for an entry, = for a stay and > for an exit.
struct Witness : Component {
    void onTriggerEnter(Collider& other) override {
        heard += '<';
        // Runs after the sign is written, so the entry is on record even if the callback destroys
        // the other object.
        if (onEnter) onEnter(other);
    }
    void onTriggerStay(Collider& /*other*/) override { heard += '='; }
    void onTriggerExit(Collider& /*other*/) override { heard += '>'; }

    std::string heard;
    std::function<void(Collider&)> onEnter;
};

TEST_F(Triggers, TellBothSidesOfEntryRestAndATeleportOut) {
    AddGround();
    const auto& gate = AddBox({}, kOne * 4, Role::Trigger).object().add<Witness>();
    const auto& rider = AddRider({}).object().add<Witness>();
    step(3);
    rider.transform().setPosition({0, 0, 50});
    step(2);
    // Three steps give an entry and three stays; after the teleport one exit follows, and the
    // second step adds nothing.
    EXPECT_EQ(gate.heard, "<===>");
    EXPECT_EQ(rider.heard, "<===>");
}

TEST_F(Triggers, OnARiderFeelSceneryAndOtherRidersButNotTheirOwn) {
    Rigidbody& rider = AddRider({});
    rider.setKinematic(true);
    GameObject& foot = Place({}, &rider.object());
    foot.add<BoxCollider>(kOne, Vec3{}, Role::Trigger);
    auto& witness = foot.add<Witness>();
    GameObject& bone = Place({}, &rider.object());
    // Overlaps the foot throughout, so the empty first case proves that a rider's own bone is not
    // reported, even with a Rigidbody of its own.
    bone.add<SphereCollider>(1.0f);
    bone.add<Rigidbody>(1.0f, Rigidbody::Motion::Tumbling).setKinematic(true);

    const struct {
        std::function<void(GameObject&)> add;
        const char* heard;
    } cases[] = {
        {[](GameObject&) {}, ""},
        {[](GameObject& o) { o.add<BoxCollider>(kOne, Vec3{}, Role::QueryOnly); }, ""},
        {[](GameObject& o) { o.add<SphereCollider>(0.5f, Vec3{0.9f, 0.9f, 0}); }, ""},
        {[](GameObject& o) { o.add<MeshCollider>(Strip({{-50, 0.2f}, {40, 0.2f}})); }, "<="},
        {[](GameObject& o) { o.add<BoxCollider>(kOne * 9, Vec3{}, Role::Trigger); }, "<="},
        {[](GameObject& o) {
             o.add<CapsuleCollider>(0.1f, 9.0f, CapsuleCollider::Axis::X, Vec3{}, Role::Trigger);
             o.add<Rigidbody>(1.0f).setKinematic(true);
         },
         "<="},
    };
    for (const auto& c : cases) {
        GameObject& other = Place({});
        c.add(other);
        step();
        // Destroying the other object brings no exit, which is why the expected text ends with a
        // stay after this second step.
        other.destroy();
        step();
        EXPECT_EQ(std::exchange(witness.heard, {}), c.heard) << &c - cases;
    }
}

TEST_F(Triggers, SurviveACallbackThatDestroysTheOtherSide) {
    auto& gate = AddBox({}, kOne * 4, Role::Trigger).object().add<Witness>();
    gate.onEnter = [](Collider& other) { other.object().destroy(); };
    AddRider({});
    AddRider({1, 0, 0});
    game.runFor(0.1f);
    // Each rider is destroyed during its own entry, so neither a stay nor an exit follows.
    EXPECT_EQ(gate.heard, "<<");
}

}  // namespace
}  // namespace velmora
