#include "rider/triggers/grind_col.h"

#include <algorithm>

#include "rider/triggers/rider_contact.h"

namespace velmora {
namespace {

constexpr float kSecondsBetweenJudgements = 0.2f;
/// A rail higher above the wheels than this is out of reach.
constexpr float kHighestStep = 0.6f;
constexpr float kEndInset = 0.4f;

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

bool GrindCol::tryToStartGrind(Skater& rider) const {
    if (!rider.grind->IsGrind(transform().eulerAngles().y + 90, type)) return false;
    const Vec3 point = contactPoint(rider);
    if (point.y - rider.Tra->position().y > kHighestStep) return false;
    rider.grind->SetRailContactPoint(point, type);
    return true;
}

// On the rail's line, as far from its middle as the rider is. On a sloped rail the rider keeps its height.
Vec3 GrindCol::contactPoint(const Skater& rider) const {
    const Vec3 angles = transform().eulerAngles();
    const Vec3 middle = transform().position();
    const Vec3 line{sinDeg(angles.y), 0, cosDeg(angles.y)};
    const Vec3 toRider = horizontal(rider.Tra->position() - middle);
    const Vec3 outward = dot(toRider, line) < 0 ? -line : line;
    if (angles.x != 0) return withY(middle + outward * length(toRider), rider.Tra->position().y);

    // The trigger feels a rider before it is over the rail, whose end would then throw it off.
    const bool isArriving = dot(rider.GetHorizVelocity(), outward) < 0;
    const float reach = std::max(transform().worldScale().z / 2 - kEndInset, 0.0f);
    return middle + outward * (isArriving ? std::min(length(toRider), reach) : length(toRider));
}

}  // namespace velmora
