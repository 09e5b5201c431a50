#include "rider/triggers/grind_col.h"

#include <algorithm>

#include "rider/triggers/rider_contact.h"

namespace velmora {
namespace {

constexpr float kSecondsBetweenJudgements = 0.2f;
/// A rail higher above the wheels than this is out of reach.
constexpr float kHighestStep = 0.6f;
constexpr float kEndInset = 0.4f;
/// Of the two points on the line as far from the middle as the rider, the one on his side is within this of him.
constexpr float kNearSide = 1;

}  // namespace

void GrindCol::SetEdgeScale() {
    const float width = transform().worldScale().x;
    if (!IsScaleAdjust || width <= OriginalScale.x) return;
    transform().setLocalScale({OriginalScale.x * (OriginalScale.x / width), OriginalScale.y, OriginalScale.z});
}

GrindCol::Contact* GrindCol::contactWith(const Collider& other) {
    const Ref<Skater> rider = RiderOf(other);
    if (!rider || rider->IsOtherPeer) return nullptr;
    std::erase_if(contacts_, [](const Contact& contact) { return !contact.rider; });
    const auto known = std::ranges::find(contacts_, rider, &Contact::rider);
    return known != contacts_.end() ? &*known : &contacts_.emplace_back(Contact{rider});
}

void GrindCol::onTriggerEnter(Collider& other) {
    if (Contact* contact = contactWith(other)) contact->grindable = tryToStartGrind(*contact->rider);
}

void GrindCol::onTriggerStay(Collider& other) {
    Contact* contact = contactWith(other);
    if (!contact) return;
    if (contact->grindable) {
        contact->rider->grind->OnRail(type);
        return;
    }
    contact->waitJudge += kStep;
    if (contact->waitJudge <= kSecondsBetweenJudgements) return;
    contact->waitJudge = 0;
    contact->grindable = tryToStartGrind(*contact->rider);
}

void GrindCol::onTriggerExit(Collider& other) {
    const Contact* contact = contactWith(other);
    if (contact && contact->grindable) contact->rider->grind->ExitRail(type);
}

void GrindCol::setDir() {
    const Vec3 angles = transform().eulerAngles();
    if (angles.x == 0) {
        dir = {0, angles.y + 90, 0};
        return;
    }
    dir = {0, angles.y + 90, angles.z};
    isSlope = true;
}

bool GrindCol::tryToStartGrind(Skater& rider) {
    setDir();
    if (!rider.grind->IsGrind(dir.y, type)) return false;
    const Vec3 point = contactPoint(rider);
    if (point.y - rider.Tra->position().y > kHighestStep) return false;
    rider.grind->SetRailContactPoint(point, type);
    return true;
}

// On the rail's line, as far from its middle as the rider is, on the side within a metre of him. On a sloped rail the
// rider keeps its height.
Vec3 GrindCol::contactPoint(const Skater& rider) const {
    const Vec3 middle = transform().position();
    const Vec3 at = rider.Tra->position();
    const float far = distance(at, withY(middle, at.y));
    Vec3 offset = Quat::euler(dir) * Vec3{far, 0, 0};
    if (distance(middle + offset, withY(at, middle.y + offset.y)) > kNearSide) offset = -offset;
    if (isSlope) return withY(middle + offset, at.y);

    // The trigger feels a rider before it is over the rail, whose end would then throw it off.
    const bool isArriving = dot(rider.GetHorizVelocity(), offset) < 0;
    const float reach = std::max(transform().worldScale().z / 2 - kEndInset, 0.0f);
    return isArriving && far > reach ? middle + offset * (reach / far) : middle + offset;
}

}  // namespace velmora
