/*
 * Creates, finds and removes the networked objects of a room on the client, and passes calls and
 * poses to them. A local request and an incoming CreateObject both end in make, which enters the
 * view in room_.views under its id; calls and poses find their target through that map. objects_
 * keeps the game objects for destroyObjects, and nextPosesAt_ paces sendPoses.
 */
#include <stdexcept>

#include "platform/rooms/room_client.h"
#include "platform/rooms/room_view.h"

namespace velmora {
namespace {

constexpr double kSecondsBetweenPoses = 0.1;

}  // namespace

GameObject& RoomClient::instantiate(const std::string& path, const RoomPose& pose) {
    if (!inRoom()) throw std::logic_error("a networked object needs a room");
    return announce(room_.playerId, path, pose);
}

GameObject& RoomClient::instantiateRoomObject(const std::string& path, const RoomPose& pose) {
    if (!isMasterClient()) throw std::logic_error("only the master client makes room objects");
    return announce(0, path, pose);
}

void RoomClient::destroyObjects(const GameObject* spared) {
    // The list is emptied before the first destroy, so nothing that runs during destruction can
    // change what is being walked. A spared object is no longer tracked either.
    for (const Ref<GameObject>& object : std::exchange(objects_, {})) {
        if (object && object != spared) object->destroy();
    }
}

// The others hear of the object before any call that is made on it.
GameObject& RoomClient::announce(int creator, const std::string& path, const RoomPose& pose) {
    // Each creator numbers from its own block: room objects, whose creator is 0, start at 1, and
    // player 2 starts at 2 * kViewsPerPlayer + 1. The loop then takes the first free id.
    rooms::CreateObject object{creator * rooms::kViewsPerPlayer + 1, path, pose};
    while (room_.views.contains(object.viewId)) ++object.viewId;
    send(object);
    return make(object);
}

GameObject& RoomClient::make(const rooms::CreateObject& object) {
    Scene& scene = app().scene();
    RoomView* view = nullptr;
    scene.assemble([&] {
        view = &scene.instantiate(object.path).require<RoomView>();
        view->transform().setPose(object.pose.position, object.pose.rotation);
        view->viewId_ = object.viewId;
        view->client_ = this;
        room_.views[object.viewId] = view;
    });
    std::erase(objects_, nullptr);
    objects_.emplace_back(view->object());
    // The introductions that follow should not be kept waiting.
    nextPosesAt_ = 0;
    // Runs last, when the id, the client and the map entry are in place.
    if (view->onCreated) view->onCreated();
    return view->object();
}

RoomView* RoomClient::findView(int viewId) const {
    const auto found = room_.views.find(viewId);
    return found == room_.views.end() ? nullptr : found->second.get();
}

void RoomClient::handle(const rooms::CreateObject& object) {
    // A second object with a known id would take over the map entry of the first.
    if (inRoom() && sharedTemplates_.contains(object.path) && !room_.views.contains(object.viewId)) make(object);
}

void RoomClient::handle(const rooms::Called& called) {
    const auto& [viewId, name, arguments] = called.call;
    if (const RoomView* view = findView(viewId)) view->deliver(called.senderId, name, arguments);
}

// Poses may overtake other news, or lag behind it: the object may not be here yet, or may have become this client's.
void RoomClient::handle(const rooms::Poses& poses) {
    for (const auto& [viewId, pose] : poses.poses) {
        const RoomView* view = findView(viewId);
        if (view && !view->isMine() && view->readPose) view->readPose(pose);
    }
}

void RoomClient::sendPoses() {
    const double now = app().time().real;
    if (now < nextPosesAt_) return;
    // Due at 10.0 and called at 10.03, the next is due at 10.1, so small delays do not add up.
    // Called at 10.5, it is due at 10.55, so a long pause brings no burst.
    nextPosesAt_ = std::max(nextPosesAt_, now - kSecondsBetweenPoses / 2) + kSecondsBetweenPoses;

    sendHeldCalls();
    rooms::Poses message;
    for (const auto& [viewId, view] : room_.views) {
        if (view && view->isMine() && view->writePose) message.poses.push_back({viewId, view->writePose()});
    }
    if (!message.poses.empty()) send(message, rooms::Delivery::Unreliable);
}

}  // namespace velmora
