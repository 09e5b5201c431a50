#include "platform/rooms/room_server.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "platform/rooms/enet_support.h"
#include "platform/rooms/room_hub.h"

namespace velmora::rooms {
namespace {

constexpr enet_uint32 kIdleWaitMs = 20;
constexpr int kSocketBufferBytes = 8 << 20;
// More than the hub accepts: what ENet itself refuses only stalls its sender, whom the hub would cut off at once.
constexpr std::size_t kMaxPacketBytes = 8 * Hub::kMaxRequestBytes;
static_assert(Hub::kMaxEventBytes <= kMaxPacketBytes, "ENet refuses to send a packet longer than it would receive");

// One address may hold this many peers, for the players of a household; ENet itself refuses the handshakes beyond.
constexpr std::size_t kMaxPeersPerAddress = 16;
// The handshakes that one address may begin: a burst, as when a household starts together and each game tries again
// while its first attempt is under way, and then a few a second.
constexpr double kMostHandshakesAtOnce = 20;
constexpr double kHandshakesPerSecond = 2;
constexpr double kGateSweepSeconds = 10;
// The addresses whose handshakes are counted. When all are taken, the one heard of longest ago is forgotten.
constexpr std::size_t kMostAddressesRemembered = 65536;

// A game says hello with its pass as soon as its handshake is over, which takes a round trip or two. Peers that have
// not (half-open handshakes, which forged source addresses make cheap, and connections that say nothing) are dropped
// after this, and only so many are kept at once: when the host is full, or they are too many, the oldest of them
// makes way for a newcomer.
constexpr double kSecondsToSayHello = 5;
constexpr std::size_t kMostStrangersPerAddress = 8;
constexpr std::size_t kMostStrangers = 1024;
constexpr double kStrangerSweepSeconds = 0.25;
// When the host is full of peers that said hello, the address that holds the most gives one up to a newcomer whose
// address holds at least this many fewer, and so still holds as many as the newcomer's: strangers with passes who
// hold many places from each address make way for a household's games, but not for each other's. A household's game
// that plays in a room with other proven players never makes way; when every such address holds only those, the
// newcomer is not let in, and its game tries again for a while and then says so.
constexpr std::size_t kLeadThatMakesWay = 2;
// The games of a household: a room's worth. Of an address that holds more, any player makes way, or a crowd of
// addresses that play in rooms together could hold every place with 16 from each.
constexpr std::size_t kGamesOfAHousehold = 5;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Counts the handshakes that each address begins, in a bucket that fills again with time.
class HandshakeGate {
public:
    bool admits(enet_uint32 address, double now) {
        if (now >= nextSweep_) sweep(now);
        auto found = buckets_.find(address);
        if (found == buckets_.end()) {
            if (buckets_.size() >= kMostAddressesRemembered) {
                buckets_.erase(byAge_.front());
                byAge_.pop_front();
            }
            byAge_.push_back(address);
            found = buckets_.emplace(address, Bucket{kMostHandshakesAtOnce, now, std::prev(byAge_.end())}).first;
        }
        Bucket& bucket = found->second;
        byAge_.splice(byAge_.end(), byAge_, bucket.age);
        bucket.refill(now);
        if (bucket.tokens < 1) return false;
        bucket.tokens -= 1;
        return true;
    }

private:
    struct Bucket {
        double tokens;
        double lastAt;
        std::list<enet_uint32>::iterator age;

        double tokensAt(double now) const {
            return std::min(kMostHandshakesAtOnce, tokens + (now - lastAt) * kHandshakesPerSecond);
        }

        void refill(double now) {
            tokens = tokensAt(now);
            lastAt = now;
        }
    };

    // Full buckets say nothing that a new one would not.
    void sweep(double now) {
        nextSweep_ = now + kGateSweepSeconds;
        std::erase_if(buckets_, [&](const auto& entry) {
            const bool isFull = entry.second.tokensAt(now) >= kMostHandshakesAtOnce;
            if (isFull) byAge_.erase(entry.second.age);
            return isFull;
        });
    }

    std::unordered_map<enet_uint32, Bucket> buckets_;
    /// The remembered addresses, the one heard of longest ago first.
    std::list<enet_uint32> byAge_;
    double nextSweep_ = 0;
};

/// How many peers each address holds, counted afresh in one look through the host's places. Its table is made once,
/// twice as large as the places, and forgotten in a step, so that counting allocates nothing.
class PeersByAddress {
public:
    explicit PeersByAddress(std::size_t places)
        : slots_(std::bit_ceil(2 * std::max<std::size_t>(places, 1))), shift_(64 - std::countr_zero(slots_.size())) {}

    void clear() {
        most_ = 0;
        if (++generation_ != 0) return;
        std::ranges::fill(slots_, Slot{});
        generation_ = 1;
    }

    void add(const ENetPeer& peer) {
        Slot& slot = slotOf(peer.address.host);
        if (slot.generation != generation_) slot = Slot{peer.address.host, generation_};
        most_ = std::max(most_, ++slot.count);
    }

    std::size_t of(enet_uint32 address) {
        const Slot& slot = slotOf(address);
        return slot.generation == generation_ ? slot.count : 0;
    }

    /// The most that one address holds.
    std::size_t most() const { return most_; }

private:
    struct Slot {
        enet_uint32 address = 0;
        std::uint32_t generation = 0;
        std::size_t count = 0;
    };

    // Open addressing: there are never more addresses than places, so a slot of this one's, or a free one, is near.
    Slot& slotOf(enet_uint32 address) {
        std::size_t at = (std::uint64_t{address} * 0x9E3779B97F4A7C15U) >> shift_;
        while (slots_[at].generation == generation_ && slots_[at].address != address) {
            at = (at + 1) & (slots_.size() - 1);
        }
        return slots_[at];
    }

    std::vector<Slot> slots_;
    int shift_;
    std::uint32_t generation_ = 1;
    std::size_t most_ = 0;
};

/// Keeps the peers that have not said hello few and brief, so that strangers who prove nothing cannot hold the
/// places that players need.
class Doorman {
public:
    /// `forget` is told of each peer that is turned out; none that `staysPut` holds for is.
    Doorman(ENetHost& host, std::function<void(PeerId)> forget, std::function<bool(PeerId)> staysPut)
        : host_(host),
          forget_(std::move(forget)),
          staysPut_(std::move(staysPut)),
          firstSeen_(host.peerCount),
          connectIds_(host.peerCount),
          hasSaidHello_(host.peerCount),
          held_(host.peerCount) {}

    /// The peer has said hello, and is past the door.
    void letIn(const ENetPeer& peer, double now) {
        notice(peer, now);
        hasSaidHello_[peer.incomingPeerID] = true;
    }

    /// Whether a handshake from `address` may begin. It makes room for it when the host is full, or holds too many
    /// strangers. ENet looks through every peer for each handshake too, so this costs no more than it does.
    bool admits(enet_uint32 address, double now) {
        if (!gate_.admits(address, now)) return false;
        std::size_t freePlaces = 0;
        std::size_t fromThere = 0;
        std::size_t strangers = 0;
        ENetPeer* oldest = nullptr;
        held_.clear();
        for (ENetPeer& peer : peers()) {
            if (peer.state == ENET_PEER_STATE_DISCONNECTED) {
                ++freePlaces;
                continue;
            }
            if (!isStranger(peer, now)) {
                // Counted only while the host may yet prove full of peers past the door, when the counts are needed.
                if (freePlaces == 0 && strangers == 0) held_.add(peer);
                continue;
            }
            ++strangers;
            if (peer.address.host == address) ++fromThere;
            if (!oldest || firstSeen_[oldest->incomingPeerID] > firstSeen_[peer.incomingPeerID]) oldest = &peer;
        }
        if (fromThere >= kMostStrangersPerAddress) return false;
        if ((freePlaces == 0 || strangers >= kMostStrangers) && oldest) {
            turnOut(*oldest, Notice::None);
            ++freePlaces;
        }
        return freePlaces > 0 || makeWayFor(address);
    }

    /// Now and then, turns out the strangers that have had their time.
    void sweep(double now) {
        if (now < nextSweep_) return;
        nextSweep_ = now + kStrangerSweepSeconds;
        for (ENetPeer& peer : peers()) {
            if (peer.state != ENET_PEER_STATE_DISCONNECTED && isStranger(peer, now) &&
                now - firstSeen_[peer.incomingPeerID] > kSecondsToSayHello) {
                turnOut(peer, peer.state == ENET_PEER_STATE_CONNECTED ? Notice::Farewell : Notice::None);
            }
        }
    }

private:
    std::span<ENetPeer> peers() const { return {host_.peers, host_.peerCount}; }

    /// When every place is held by a peer that said hello, turns out one of the address that holds the most, if it
    /// holds enough more than `address`, and of those the one that joined last: the newest that a stranger added, or
    /// in a household the game that has least to lose. A household's games that play with others stay put, and so a
    /// household that holds only those passes the turn to the next address. The hub is asked only about the peers of
    /// addresses that hold enough: a crowd of one peer each costs it nothing.
    bool makeWayFor(enet_uint32 address) {
        const std::size_t lead = held_.of(address) + kLeadThatMakesWay;
        if (held_.most() < lead) return false;
        ENetPeer* chosen = nullptr;
        std::size_t chosenHolds = 0;
        for (ENetPeer& peer : peers()) {
            if (peer.state == ENET_PEER_STATE_DISCONNECTED) continue;
            const std::size_t holds = held_.of(peer.address.host);
            if (holds < lead || holds < chosenHolds) continue;
            const bool isNewer = chosen == nullptr || holds > chosenHolds ||
                                 firstSeen_[peer.incomingPeerID] >= firstSeen_[chosen->incomingPeerID];
            if (!isNewer || (holds <= kGamesOfAHousehold && staysPut_(peer.incomingPeerID))) continue;
            chosen = &peer;
            chosenHolds = holds;
        }
        if (chosen == nullptr) return false;
        turnOut(*chosen, Notice::None);
        return true;
    }

    /// Whether a peer that is not free has not said hello.
    bool isStranger(const ENetPeer& peer, double now) {
        notice(peer, now);
        return !hasSaidHello_[peer.incomingPeerID];
    }

    /// Takes a peer that has not been seen in its place before as arriving now.
    void notice(const ENetPeer& peer, double now) {
        const PeerId id = peer.incomingPeerID;
        if (connectIds_[id] == peer.connectID && firstSeen_[id] != 0) return;
        connectIds_[id] = peer.connectID;
        firstSeen_[id] = now;
        hasSaidHello_[id] = false;
    }

    /// A farewell cannot be sent while ENet is reading what came in; a half-open peer would not hear it anyway.
    enum class Notice { None, Farewell };

    // At once: its place is free when this returns.
    void turnOut(ENetPeer& peer, Notice word) {
        forget_(peer.incomingPeerID);
        firstSeen_[peer.incomingPeerID] = 0;
        word == Notice::Farewell ? enet_peer_disconnect_now(&peer, 0) : enet_peer_reset(&peer);
    }

    ENetHost& host_;
    std::function<void(PeerId)> forget_;
    std::function<bool(PeerId)> staysPut_;
    HandshakeGate gate_;
    /// For each place of the host: when its peer was first seen, and that peer's connection, to tell a new one.
    std::vector<double> firstSeen_;
    std::vector<enet_uint32> connectIds_;
    /// Kept here rather than asked of the hub, since every handshake looks at every place.
    std::vector<bool> hasSaidHello_;
    /// Reused at every handshake.
    PeersByAddress held_;
    double nextSweep_ = 0;
};

/// The doorman of the server whose thread this is; ENet's callback has no room for it.
thread_local Doorman* tDoorman = nullptr;

// A datagram of a handshake is addressed to no peer yet.
int ENET_CALLBACK FilterHandshakes(ENetHost* host, ENetEvent* /*event*/) {
    if (tDoorman == nullptr || host->receivedDataLength < sizeof(enet_uint16)) return 0;
    const unsigned header = unsigned{host->receivedData[0]} << 8 | host->receivedData[1];
    const unsigned peerId = header & ~unsigned{ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK};
    if (peerId != ENET_PROTOCOL_MAXIMUM_PEER_ID) return 0;
    return tDoorman->admits(host->receivedAddress.host, Now()) ? 0 : 1;
}

HostPtr Listen(const std::string& addressText, std::uint16_t port, RoomServer::PerAddress perAddress) {
    ENetAddress address{.host = 0, .port = port};
    HostPtr host;
    if (enet_address_set_host(&address, addressText.c_str()) == 0) {
        host = MakeHost(&address, ENET_PROTOCOL_MAXIMUM_PEER_ID, kMaxPacketBytes);
    }
    if (!host) throw std::runtime_error(fmt::format("cannot listen on UDP port {} of {}", port, addressText));
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
    if (perAddress == RoomServer::PerAddress::Bounded) {
        host->duplicatePeers = kMaxPeersPerAddress;
        host->intercept = FilterHandshakes;
    }
    return host;
}

}  // namespace

class RoomServer::Worker : public Hub::Outlet {
public:
    Worker(HostPtr host, RoomServer::PerAddress perAddress, Hub::Admission admission)
        : host_(std::move(host)),
          perAddress_(perAddress),
          hub_(*this, std::move(admission)),
          doorman_(
              *host_, [this](PeerId id) { hub_.disconnect(id); },
              [this](PeerId id) { return hub_.playsWithOthers(id); }),
          thread_([this](const std::stop_token& stop) { run(stop); }) {}

    std::uint16_t port() const { return host_->address.port; }

    void send(PeerId peer, const Packet& packet, Delivery delivery) override {
        SendPacket(peers()[peer], packet, delivery);
    }

    void drop(PeerId peer) override { enet_peer_disconnect(&peers()[peer], 0); }

private:
    std::span<ENetPeer> peers() const { return {host_->peers, host_->peerCount}; }

    void run(const std::stop_token& stop) {
        const bool isBounded = perAddress_ == PerAddress::Bounded;
        if (isBounded) tDoorman = &doorman_;
        while (!stop.stop_requested()) {
            ENetEvent event;
            if (enet_host_service(host_.get(), &event, kIdleWaitMs) > 0) handle(event);
            const double now = Now();
            if (isBounded) doorman_.sweep(now);
            hub_.handOverFromSilentMasters(now);
        }
        for (ENetPeer& peer : peers()) enet_peer_disconnect_now(&peer, 0);
    }

    void handle(const ENetEvent& event) {
        const PeerId id = event.peer->incomingPeerID;
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const double now = Now();
            hub_.receive(id, TakePacket(event.packet), now);
            if (perAddress_ == PerAddress::Bounded && hub_.hasSaidHello(id)) doorman_.letIn(*event.peer, now);
        }
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) hub_.disconnect(id);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            LimitSilence(*event.peer);
            const bool isBounded = perAddress_ == PerAddress::Bounded;
            hub_.connect(id, isBounded ? std::to_string(event.peer->address.host) : std::string());
        }
    }

    HostPtr host_;
    RoomServer::PerAddress perAddress_;
    Hub hub_;
    Doorman doorman_;
    /// Last, so that it starts after the rest is there and stops before the rest is gone.
    std::jthread thread_;
};

RoomServer::RoomServer(const std::string& address, std::uint16_t port, PerAddress perAddress, Hub::Admission admission)
    : worker_(std::make_unique<Worker>(Listen(address, port, perAddress), perAddress, std::move(admission))) {}

RoomServer::~RoomServer() = default;

std::uint16_t RoomServer::port() const {
    return worker_->port();
}

}  // namespace velmora::rooms
