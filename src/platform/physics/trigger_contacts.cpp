/*
 * Finds the overlapping trigger pairs of this step and compares them with those of the last step
 * to tell exits, entries and stays apart. Carried colliders are grouped by carrier, and a group is
 * tested against the scenery and against the groups after it. Both contact lists are sorted by id
 * pair, which the comparison needs for its binary search. Contacts are checked again right before
 * a callback, since earlier callbacks may have changed the scene.
 */
#include "platform/physics/trigger_contacts.h"

#include <algorithm>

#include "platform/physics/collider_index.h"
#include "platform/scene/game_object.h"

namespace velmora::physics {
namespace {

// The id is compared as well, since a collider may by now have a different proxy from the one that
// made the contact.
bool IsStillEntry(const Ref<Collider>& collider, std::uint64_t id) {
    const Proxy* proxy = collider ? Proxy::Of(*collider) : nullptr;
    return proxy && proxy->id == id;
}

}  // namespace

void TriggerContacts::step() {
    const std::vector<Contact> previous = std::exchange(contacts_, {});
    findContacts();
    const auto isAmong = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return std::ranges::binary_search(contacts, contact.ids, {}, &Contact::ids);
    };
    for (const Contact& contact : previous) {
        if (!isAmong(contacts_, contact)) contact.report(&Component::onTriggerExit);
    }
    for (const Contact& contact : contacts_) {
        if (!isAmong(previous, contact)) contact.report(&Component::onTriggerEnter);
    }
    // A new contact gets its stay in the same step as its enter.
    for (const Contact& contact : contacts_) contact.report(&Component::onTriggerStay);
}

void TriggerContacts::findContacts() {
    index_.refresh();
    std::vector<const Proxy*> carried = index_.carried();
    // Equal carriers must lie side by side for the loop to cut out groups. Their order follows
    // addresses, so the final sort by id is what makes the order of reports repeatable.
    std::ranges::sort(carried, {}, &Proxy::carrier);
    for (auto begin = carried.begin(); begin != carried.end();) {
        const auto end = std::ranges::upper_bound(begin, carried.end(), (*begin)->carrier, {}, &Proxy::carrier);
        // Handing over just the later groups tests two groups against each other once, and leaves
        // out pairs within a group.
        findContactsOf({begin, end}, {end, carried.end()});
        begin = end;
    }
    std::ranges::sort(contacts_, {}, &Contact::ids);
}

void TriggerContacts::findContactsOf(Group group, Group laterGroups) {
    // One box around the whole group lets the scenery be looked up once instead of per collider.
    Extent region;
    for (const Proxy* member : group) region.add(member->shape.extent());
    const auto testAgainst = [&](const Proxy& other) {
        for (const Proxy* member : group) test(*member, other);
    };
    index_.forSceneryNear(region, testAgainst);
    for (const Proxy* other : laterGroups) {
        if (region.reaches(other->shape.extent())) testAgainst(*other);
    }
}

void TriggerContacts::test(const Proxy& one, const Proxy& other) {
    // The smaller id goes first, so a pair has the same key whichever side found it. Otherwise a
    // lasting contact could look like an exit and an entry.
    if (one.id > other.id) return test(other, one);
    if (!one.collider.isTrigger() && !other.collider.isTrigger()) return;
    const auto isInert = [](const Proxy& proxy) {
        return proxy.collider.role() == Collider::Role::QueryOnly || proxy.collider.role() == Collider::Role::Obstacle;
    };
    if (isInert(one) || isInert(other)) return;
    if (one.shape.overlaps(other.shape)) contacts_.push_back({{one.id, other.id}, one.collider, other.collider});
}

bool TriggerContacts::Contact::isIntact() const {
    return IsStillEntry(first, ids.first) && IsStillEntry(second, ids.second);
}

// Any callback may switch off or destroy either side.
void TriggerContacts::Contact::report(Callback callback) const {
    const auto tell = [&](const Ref<Collider>& own, const Ref<Collider>& other) {
        // Checked for both sides separately, because the callback of the first may already have
        // ended the contact.
        if (!isIntact()) return;
        const auto call = [&](Component& component) { (component.*callback)(*other); };
        own->object().notify(std::cref(call));
    };
    tell(first, second);
    tell(second, first);
}

}  // namespace velmora::physics
