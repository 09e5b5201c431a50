#include "platform/rooms/room_server.h"

#include <chrono>
#include <span>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "platform/rooms/enet_support.h"
#include "platform/rooms/room_hub.h"

namespace velmora::rooms {
namespace {

constexpr enet_uint32 kIdleWaitMs = 20;
constexpr int kSocketBufferBytes = 8 << 20;
// More than the hub accepts: what ENet itself refuses only stalls its sender, whom the hub would cut off at once.
constexpr std::size_t kMaxPacketBytes = 8 * Hub::kMaxRequestBytes;

HostPtr Listen(const std::string& addressText, std::uint16_t port) {
    ENetAddress address{.host = 0, .port = port};
    HostPtr host;
    if (enet_address_set_host(&address, addressText.c_str()) == 0) {
        host = MakeHost(&address, ENET_PROTOCOL_MAXIMUM_PEER_ID, kMaxPacketBytes);
    }
    if (!host) throw std::runtime_error(fmt::format("cannot listen on UDP port {} of {}", port, addressText));
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
    return host;
}

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

class RoomServer::Worker : public Hub::Outlet {
public:
    Worker(HostPtr host, Hub::Admission admission)
        : host_(std::move(host)),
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
            hub_.connect(id);
        }
    }

    HostPtr host_;
    Hub hub_;
    /// Last, so that it starts after the rest is there and stops before the rest is gone.
    std::jthread thread_;
};

RoomServer::RoomServer(const std::string& address, std::uint16_t port, Hub::Admission admission)
    : worker_(std::make_unique<Worker>(Listen(address, port), std::move(admission))) {}

RoomServer::~RoomServer() = default;

std::uint16_t RoomServer::port() const {
    return worker_->port();
}

}  // namespace velmora::rooms
