/*
 * Settles who owns a networked object, queues its outgoing calls with the room client, and runs an
 * incoming call's handler only when the sender is the one it was bound for.
 */
#include "platform/rooms/room_view.h"

#include "platform/rooms/room_client.h"

namespace velmora {

int RoomView::ownerId() const {
    if (!client_) return 0;
    return isRoomObject() ? client_->masterId() : rooms::CreatorOf(viewId_);
}

bool RoomView::isMine() const {
    return !client_ || ownerId() == client_->playerId();
}

bool RoomView::isRoomObject() const {
    // View 0 must be ruled out first, since 0 / 1000 gives creator 0 just as room views 1 to 999
    // do.
    return viewId_ != 0 && rooms::CreatorOf(viewId_) == 0;
}

void RoomView::send(std::string name, std::vector<RoomValue> arguments) {
    if (client_) client_->room_.heldCalls.push_back({viewId_, std::move(name), std::move(arguments)});
}

void RoomView::deliver(int senderId, const std::string& name, std::span<const RoomValue> arguments) const {
    const auto found = receivers_.find(name);
    if (found == receivers_.end()) return;
    // A copy, since the handler may bind its name anew.
    const Receiver receiver = found->second;
    if (senderId == (receiver.from == From::Owner ? ownerId() : client_->masterId())) receiver.run(arguments);
}

}  // namespace velmora
