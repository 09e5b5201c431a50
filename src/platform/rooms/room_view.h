#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/rooms/room_types.h"
#include "platform/scene/component.h"

namespace velmora {

class RoomClient;

/// Ties an object to its copies on the other clients of a room. On an object that was not made through RoomClient,
/// or whose room has been left, it is this client's own and sends nothing.
class RoomView : public Component {
public:
    /// Who may make a remote call. A call from anybody else is dropped.
    enum class From { Owner, Master };

    /// The same on every client: 1000 x the owner's player number + 1 and up for a player's objects, 1 to 999 for
    /// the room's. 0 for an object that is not networked.
    int viewId() const { return viewId_; }
    /// The number of the player who simulates the object: the master client's for a room object. 0 outside a room.
    int ownerId() const;
    bool isMine() const;
    /// Whether it belongs to the room, as a bot does, and not to a player.
    bool isRoomObject() const;

    /// Runs the handler of that name on this object's copies on all other clients, in the order of sending. It
    /// leaves within a tenth of a second.
    template <class... Args>
    void call(std::string name, const Args&... args) {
        send(std::move(name), {RoomValue(args)...});
    }

    /// Handles the remote call `name`; bind it when the component wakes. A call whose arguments are not exactly
    /// `Args` (bool, int, float, std::string, Vec3) is dropped.
    ///
    ///     view.receive<int, int>("receiveTrickInfo", RoomView::From::Owner, [this](int id, int score) { ... });
    template <class... Args, class Handler>
    void receive(std::string name, From from, Handler handler) {
        const auto unpack = [handler]<std::size_t... I>(std::span<const RoomValue> values, std::index_sequence<I...>) {
            if (values.size() == sizeof...(Args) && (std::holds_alternative<Args>(values[I]) && ...)) {
                handler(std::get<Args>(values[I])...);
            }
        };
        receivers_[std::move(name)] = {
            from, [unpack](std::span<const RoomValue> values) { unpack(values, std::index_sequence_for<Args...>{}); }};
    }

    /// Runs when the room service has made this object on this client, the owner's included, after its components woke.
    std::function<void()> onCreated;
    /// The pose stream: the owner is asked ten times a second, and its copies are told.
    std::function<RoomPose()> writePose;
    std::function<void(const RoomPose&)> readPose;

private:
    friend class RoomClient;

    struct Receiver {
        From from = From::Owner;
        std::function<void(std::span<const RoomValue>)> run;
    };

    void send(std::string name, std::vector<RoomValue> arguments);
    void deliver(int senderId, const std::string& name, std::span<const RoomValue> arguments) const;

    int viewId_ = 0;
    /// Only while the object is in a room.
    RoomClient* client_ = nullptr;
    std::map<std::string, Receiver> receivers_;
};

}  // namespace velmora
