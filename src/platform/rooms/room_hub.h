#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/rooms/room_protocol.h"

namespace velmora::rooms {

/// Names one connection to a hub; chosen by whoever carries the hub's packets.
using PeerId = int;

/// The room service itself: lobbies, rooms and the relay between their players. It does no I/O and trusts nobody.
/// A request that its sender has no right to make is ignored; a packet that no sound client would send, or too many
/// of them, ends the sender's connection.
class Hub {
public:
    /// Carries the hub's packets. It must not call back into the hub.
    class Outlet {
    public:
        virtual ~Outlet() = default;
        virtual void send(PeerId peer, const Packet& packet, Delivery delivery) = 0;
        /// The hub has forgotten the peer: end its connection.
        virtual void drop(PeerId peer) = 0;
    };

    /// Reads the pass of a hello: the user id that it proves, or nothing, and the sender is cut off.
    using Admission = std::function<std::optional<std::string>(const std::string& pass)>;

    static constexpr std::size_t kMaxRequestBytes = 8192;
    /// Nothing that the hub sends is longer, so that the transport carries all of it: a join's snapshot of its room
    /// above all.
    static constexpr std::size_t kMaxEventBytes = 65536;
    /// Keys and values of one room's properties together, as they travel.
    static constexpr std::size_t kMaxPropertyBytes = 16384;

    /// Without an admission, every hello is let in, and players' user ids are what their games say.
    explicit Hub(Outlet& outlet, Admission admission = {}) : outlet_(outlet), admission_(std::move(admission)) {}

    /// `origin` names where the peer comes from, such as its address: the peers of one origin share one allowance,
    /// which they keep for as long as it takes to drain, so that nobody starts afresh by connecting again. Empty for
    /// a peer of its own.
    void connect(PeerId id, std::string origin = {});
    /// `now` is in seconds, on any clock that stays the same for this peer. Unknown peers are ignored.
    void receive(PeerId id, PacketView packet, double now);
    void disconnect(PeerId id);
    /// Whether the peer has said hello, with a pass that the admission took.
    bool hasSaidHello(PeerId id) const;
    /// Whether the peer is in a room with another player who proved a user id (any other player, without an
    /// admission): one whom others would see vanish.
    bool playsWithOthers(PeerId id) const;
    /// A master client that has sent nothing for kMasterSilence while others wait in its room gives the role to the
    /// next player who has proved a user id and is heard from, and the lobby shows its room closed. Call it often,
    /// with `now` on the clock of every peer; it looks only now and then. A hub whose peers keep clocks of their own
    /// never calls it, and judges nobody silent.
    void handOverFromSilentMasters(double now);

    std::size_t roomCount() const { return rooms_.size(); }

    static constexpr double kMasterSilence = 4;

private:
    struct Peer;
    /// Game version and name: players of different versions never meet.
    using RoomKey = std::pair<std::string, std::string>;

    struct Room {
        RoomKey key;
        /// Counts the rooms made, so that the older of two sorts first.
        std::int64_t serial = 0;
        int maxPlayers = 0;
        bool isOpen = true;
        int lastPlayerId = 0;
        /// In order of arrival. The first is the master client.
        std::vector<Peer*> players{};
        RoomProperties properties{};
        std::map<int, CreateObject> objects{};

        bool hasSpace() const;
        int masterId() const;
        int ownerOf(int viewId) const;
    };

    /// The cost of recent requests, which drains with time.
    struct Load {
        double amount = 0;
        double lastHeard = 0;

        double at(double now, double drainPerSecond) const;
        /// Drains it to `now` and adds `cost`.
        double add(double cost, double now, double drainPerSecond);
    };

    struct Peer {
        PeerId id = 0;
        std::string origin{};
        /// Empty until the peer has said hello.
        std::optional<std::string> gameVersion{};
        /// What its pass proved; empty without an admission.
        std::string userId{};
        Room* room = nullptr;
        int playerId = 0;
        Load load{};
        std::string wantedRooms{};

        bool isInLobby() const { return gameVersion && room == nullptr; }
        bool isProven() const { return !userId.empty(); }
        bool isHeardFrom(double now) const { return now - load.lastHeard <= kMasterSilence; }
        bool isMaster() const { return room != nullptr && room->masterId() == playerId; }
        bool owns(int viewId) const;
    };

    void handle(Peer& peer, const Hello& hello);
    void handle(Peer& peer, const CreateRoom& request);
    void handle(Peer& peer, const JoinRoom& request);
    void handle(Peer& peer, const LeaveRoom& request);
    static void handle(Peer& peer, const CloseRoom& request);
    void handle(Peer& peer, const SetProperties& request);
    void handle(Peer& peer, const CreateObject& object);
    void handle(Peer& peer, const Call& call);
    void handle(Peer& peer, Poses poses);
    static void handle(Peer& peer, WantRooms wanted);

    /// Whether the peer has spent no more than its allowance, and its origin no more than its own.
    bool bear(Peer& peer, double cost, double now);
    void charge(Peer& peer, double cost);

    /// Where a room stands in a peer's room list; the greater comes first.
    using Rank = std::tuple<bool, bool, bool, int, std::int64_t>;
    Rank rankOf(const Room& room, const Peer& peer) const;
    void enterLobby(Peer& peer);
    void enterRoom(Peer& peer, Room& room);
    void leaveRoom(Peer& peer);
    void tell(const Peer& peer, const Event& event);
    void tellOthers(const Peer& sender, const Event& event, Delivery delivery = Delivery::Reliable);

    void cutOff(PeerId id);

    Outlet& outlet_;
    Admission admission_;
    std::unordered_map<PeerId, Peer> peers_;
    std::map<RoomKey, Room> rooms_;
    std::unordered_map<std::string, Load> origins_;
    double nextOriginSweep_ = 0;
    double nextMasterCheck_ = 0;
    std::int64_t roomsMade_ = 0;
    /// The time of the last look for silent masters.
    double now_ = 0;
};

}  // namespace velmora::rooms
