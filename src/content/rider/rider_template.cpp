#include "content/rider/rider_template.h"

#include "battle/bots/skater_ai.h"
#include "battle/third_person_network.h"
#include "content/figures/look.h"
#include "content/rider/effects.h"
#include "flow/progress_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/text_mesh.h"
#include "platform/rooms/room_view.h"
#include "rider/bill_boarder.h"
#include "rider/skater.h"
#include "rider/skater_grind.h"
#include "rider/skater_run.h"
#include "rider/skater_score.h"
#include "rider/surfaces.h"
#include "rider/triggers/center_col.h"
#include "rider/triggers/foot_col.h"
#include "rider/triggers/penetrate_guard.h"
#include "rider/triggers/under_col.h"

namespace velmora {
namespace {

// The feel of riding hangs on these. The rider's origin is where the wheels meet the ground.

/// A full ollie from flat ground rises 2.1 m and lasts 1.3 s, which is just long enough for a flip.
constexpr float kMass = 55;
constexpr float kDrag = 0.02f;
/// The only solid part: a ball that rests on the origin.
constexpr float kBallRadius = 0.3f;

constexpr float kCentreHeight = 0.67f;
/// Wider than the ball, or two riders would never touch.
constexpr float kCentreRadius = 0.4f;

/// Where the rays that look for a landing start.
constexpr float kUnderHeight = 0.1f;
/// Wraps the ball, so that a touch-down is felt at any tilt.
constexpr float kUnderRadius = 0.36f;
constexpr float kUnderCentreHeight = 0.25f;

/// Whatever it touches stops the rider, so it hides in the ball and feels only what has got past that.
constexpr float kGuardRadius = 0.1f;
constexpr float kGuardLength = 0.3f;
constexpr float kGuardCentreHeight = 0.35f;

struct Placed {
    const char* name;
    Vec3 position;
    Vec3 angles;
};

constexpr Placed kCameraLocators[] = {
    {"defCamLocator", {0, 1.7f, -2.7f}, {14, 0, 0}}, {"fakieCamLocator", {0, 1.7f, 2.7f}, {14, 180, 0}},
    {"menuCamLocator", {0, 1.08f, 2}, {7, 180, 0}},  {"gachaCamLocator", {0, 1.7f, -2.7f}, {}},
    {"gachaNCamLocator", {0, 1.7f, 2.7f}, {}},
};

constexpr float kFootRadius = 0.05f;
constexpr std::pair<FootArea, Vec3> kFeet[] = {
    {FootArea::CENTER, {}},
    {FootArea::FRONTRIGHT, {0.1f, 0, 0.3f}},
    {FootArea::FRONTLEFT, {-0.1f, 0, 0.3f}},
    {FootArea::BACKRIGHT, {0.1f, 0, -0.3f}},
    {FootArea::BACKLEFT, {-0.1f, 0, -0.3f}},
};

constexpr auto kTrigger = Collider::Role::Trigger;

GameObject& AddChild(GameObject& parent, const char* name, Vec3 position) {
    GameObject& child = parent.createChild(name);
    child.transform().setLocalPosition(position);
    return child;
}

// Built as a remote copy, which does nothing until it is set up.
void AddBody(Skater& skater) {
    GameObject& rider = skater.object();
    skater.Tra = rider.transform();
    skater.Rigi = rider.add<Rigidbody>(kMass);
    skater.Rigi->drag = kDrag;
    skater.Rigi->setKinematic(true);
    skater.colMain = rider.add<SphereCollider>(kBallRadius, kUp * kBallRadius);
    skater.colMain->setEnabled(false);
}

void AddTriggers(Skater& skater) {
    GameObject& centre = AddChild(skater.object(), "CenterOfBalance", kUp * kCentreHeight);
    centre.add<SphereCollider>(kCentreRadius, Vec3{}, kTrigger);
    centre.add<CenterCol>().skater = skater;
    skater.CenterOfBalance = centre.transform();

    GameObject& under = AddChild(skater.object(), "UnderOfBalance", kUp * kUnderHeight);
    under.setActive(false);
    under.add<SphereCollider>(kUnderRadius, kUp * (kUnderCentreHeight - kUnderHeight), kTrigger);
    under.add<UnderCol>().skater = skater;
    skater.UnderOfBalance = under.transform();

    GameObject& guard = AddChild(skater.object(), "penetrateGuard", kUp * kGuardCentreHeight);
    guard.setActive(false);
    guard.add<CapsuleCollider>(kGuardRadius, kGuardLength, CapsuleCollider::Axis::Y, Vec3{}, kTrigger);
    guard.add<PenetrateGuard>().skater = skater;
    skater.penetrateGuard = guard;
}

// Straight under the rider object, like the other triggers, so that another rider's feet bump it.
void AddFeet(GameObject& rider) {
    auto& collector = rider.add<SkaterFootColliders>();
    for (const auto& [area, position] : kFeet) {
        GameObject& foot = AddChild(rider, "foot", position);
        foot.add<SphereCollider>(kFootRadius, Vec3{}, kTrigger);
        foot.add<FootCol>(collector, area);
    }
}

TextMesh& AddTag(GameObject& rider, const char* name, bool isRank) {
    GameObject& tag = AddChild(rider, name, kUp * 2);
    tag.add<BillBoarder>().IsRankNumber = isRank;
    auto& text = tag.add<TextMesh>();
    text.style.size = isRank ? 0.7f : 0.36f;
    text.style.outlineWidth = text.style.size / 12;
    if (isRank) text.style.color = Color::hex(0xffd23f);
    return text;
}

void BuildRider(GameObject& rider) {
    rider.setTag(kRiderTag);
    auto& skater = rider.add<Skater>();
    rider.add<SkaterGrind>();
    rider.add<SkaterRun>();
    rider.add<SkaterScore>();
    rider.add<SkaterAI>();
    skater.roomView = rider.add<RoomView>();
    skater.thirdPersonNetwork = rider.add<ThirdPersonNetwork>();
    skater.thirdPersonNetwork->setEnabled(false);
    skater.txmName = AddTag(rider, "txName", false);
    skater.txmRank = AddTag(rider, "txRank", true);
    for (const Placed& locator : kCameraLocators) {
        AddChild(rider, locator.name, locator.position).transform().setLocalEulerAngles(locator.angles);
    }
    AddBody(skater);
    AddTriggers(skater);
    AddFeet(rider);
    AddRiderEffects(rider);
    AddLook(skater);
}

}  // namespace

void RegisterRider(Resources& resources) {
    resources.add<Template>(ProgressManager::kRiderTemplate, {BuildRider});
}

}  // namespace velmora
