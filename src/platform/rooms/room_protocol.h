#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/rooms/room_types.h"

/// What a room client and the hub say to each other. A packet holds one message: its place in `Request` or `Event`,
/// then its fields in order. Add new messages at the end, and raise kProtocol when an existing one changes.
namespace velmora::rooms {

using Packet = std::vector<std::uint8_t>;
using PacketView = std::span<const std::uint8_t>;

enum class Delivery { Reliable, Unreliable };

inline constexpr int kProtocol = 2;
/// A player's views are numbered from its player number times this; the numbers below it are the room's.
inline constexpr int kViewsPerPlayer = 1000;
inline constexpr int kMaxPlayerId = 1'000'000;

/// The player who made a view, or 0 for a room object.
constexpr int CreatorOf(int viewId) {
    return viewId / kViewsPerPlayer;
}

struct Hello {
    int protocol = kProtocol;
    std::string gameVersion;
    /// Proves which user id the sender holds, where the hub asks for that; see RoomPass.
    std::string pass;
};

struct CreateRoom {
    std::string name;
    int maxPlayers = 0;
};

struct JoinRoom {
    std::string name;
};

/// Rooms whose names contain `namePart` lead the room lists that follow, so that no crowd of others hides them.
struct WantRooms {
    std::string namePart;
};

struct LeaveRoom {};
struct CloseRoom {};

struct SetProperties {
    RoomProperties changes;
};

struct CreateObject {
    int viewId = 0;
    std::string path;
    RoomPose pose;
};

struct Call {
    int viewId = 0;
    std::string name;
    std::vector<RoomValue> arguments;
};

struct ViewPose {
    int viewId = 0;
    RoomPose pose;
};

struct Poses {
    std::vector<ViewPose> poses;
};

struct LobbyJoined {
    std::vector<RoomListing> rooms;
};

struct RoomJoined {
    int playerId = 0;
    int masterId = 0;
    RoomProperties properties;
    std::vector<CreateObject> objects;
};

struct CreateFailed {};
struct JoinFailed {};

struct PlayerLeft {
    int playerId = 0;
    int masterId = 0;
};

/// A Call, with the sender as the hub knows it.
struct Called {
    int senderId = 0;
    Call call;
};

/// The user id that a player of the room has proved. A joiner hears of everybody in the room, itself included, and
/// the others of the joiner; a hub that proves nothing says nothing.
struct PlayerUser {
    int playerId = 0;
    std::string userId;
};

/// The master client has fallen silent, and this player has taken over.
struct MasterChanged {
    int masterId = 0;
};

using Request = std::variant<Hello, CreateRoom, JoinRoom, LeaveRoom, CloseRoom, SetProperties, CreateObject, Call,
                             Poses, WantRooms>;
using Event = std::variant<LobbyJoined, RoomJoined, CreateFailed, JoinFailed, PlayerLeft, SetProperties, CreateObject,
                           Called, Poses, PlayerUser, MasterChanged>;

Packet EncodeRequest(const Request& request);
Packet EncodeEvent(const Event& event);

/// Empty unless the packet is exactly one message, with finite numbers and texts in UTF-8.
std::optional<Request> DecodeRequest(PacketView packet);
std::optional<Event> DecodeEvent(PacketView packet);

}  // namespace velmora::rooms
