#include "platform/rooms/room_server.h"

#include <algorithm>
#include <chrono>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>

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
// Beyond this many remembered addresses, a new one is let through unremembered rather than turned away.
constexpr std::size_t kMostAddressesRemembered = 65536;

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
            if (buckets_.size() >= kMostAddressesRemembered) return true;
            found = buckets_.emplace(address, Bucket{kMostHandshakesAtOnce, now}).first;
        }
        Bucket& bucket = found->second;
        bucket.refill(now);
        if (bucket.tokens < 1) return false;
        bucket.tokens -= 1;
        return true;
    }

private:
    struct Bucket {
        double tokens;
        double lastAt;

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
        std::erase_if(buckets_, [&](const auto& entry) { return entry.second.tokensAt(now) >= kMostHandshakesAtOnce; });
    }

    std::unordered_map<enet_uint32, Bucket> buckets_;
    double nextSweep_ = 0;
};

/// The gate of the server whose thread this is; ENet's callback has no room for it.
thread_local HandshakeGate* tGate = nullptr;

// A datagram of a handshake is addressed to no peer yet.
int ENET_CALLBACK FilterHandshakes(ENetHost* host, ENetEvent* /*event*/) {
    if (tGate == nullptr || host->receivedDataLength < sizeof(enet_uint16)) return 0;
    const unsigned header = unsigned{host->receivedData[0]} << 8 | host->receivedData[1];
    const unsigned peerId = header & ~unsigned{ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK};
    if (peerId != ENET_PROTOCOL_MAXIMUM_PEER_ID) return 0;
    return tGate->admits(host->receivedAddress.host, Now()) ? 0 : 1;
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
          thread_([this](const std::stop_token& stop) { run(stop); }) {}

    std::uint16_t port() const { return host_->address.port; }

    void send(PeerId peer, const Packet& packet, Delivery delivery) override {
        SendPacket(peers()[peer], packet, delivery);
    }

    void drop(PeerId peer) override { enet_peer_disconnect(&peers()[peer], 0); }

private:
    std::span<ENetPeer> peers() const { return {host_->peers, host_->peerCount}; }

    void run(const std::stop_token& stop) {
        tGate = &gate_;
        while (!stop.stop_requested()) {
            ENetEvent event;
            if (enet_host_service(host_.get(), &event, kIdleWaitMs) > 0) handle(event);
        }
        for (ENetPeer& peer : peers()) enet_peer_disconnect_now(&peer, 0);
    }

    void handle(const ENetEvent& event) {
        const PeerId id = event.peer->incomingPeerID;
        if (event.type == ENET_EVENT_TYPE_RECEIVE) hub_.receive(id, TakePacket(event.packet), Now());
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
    HandshakeGate gate_;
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
