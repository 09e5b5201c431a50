/*
 * Keeps one ENet connection to a remote hub. Events are read only in update, which fills inbox_,
 * notes a disconnection or sends what was held back; receive then just empties inbox_. A null
 * peer_ means lost, whether the connection never began or ended later.
 */
#include "platform/rooms/network_transport.h"

#include <deque>
#include <vector>

#include "platform/rooms/enet_support.h"

namespace velmora::rooms {
namespace {

constexpr std::size_t kMaxEventBytes = std::size_t{128} * 1024;

class NetworkConnection : public Connection {
public:
    NetworkConnection(const std::string& hostName, std::uint16_t port) : host_(MakeHost(nullptr, 1, kMaxEventBytes)) {
        ENetAddress address{.host = 0, .port = port};
        // Failure throws nothing: peer_ stays null, and isLost() tells it from the start. The name
        // lookup may block the caller.
        if (!host_ || enet_address_set_host(&address, hostName.c_str()) != 0) return;
        peer_ = enet_host_connect(host_.get(), &address, kChannelCount, 0);
        if (peer_ != nullptr) LimitSilence(*peer_);
    }

    NetworkConnection(const NetworkConnection&) = delete;
    NetworkConnection& operator=(const NetworkConnection&) = delete;

    // If the one farewell packet is lost, the server notices the silence.
    ~NetworkConnection() override {
        if (peer_ == nullptr) return;
        // enet_peer_disconnect_now discards what is still queued, so the queue is sent first.
        enet_host_flush(host_.get());
        enet_peer_disconnect_now(peer_, 0);
    }

    void send(PacketView packet, Delivery delivery) override {
        if (peer_ == nullptr) return;
        if (peer_->state == ENET_PEER_STATE_CONNECTED) {
            SendPacket(*peer_, packet, delivery);
        } else if (delivery == Delivery::Reliable) {
            // Unreliable packets are not kept: until the handshake is over they are dropped.
            heldBack_.emplace_back(packet.begin(), packet.end());
        }
    }

    void update(double /*now*/) override {
        // The timeout of 0 takes what is there without waiting. A disconnect event clears peer_,
        // which ends the loop.
        ENetEvent event;
        while (peer_ != nullptr && enet_host_service(host_.get(), &event, 0) > 0) handle(event);
    }

    std::optional<Packet> receive() override {
        // Does not ask for peer_, so packets that came before a loss can still be read.
        if (inbox_.empty()) return std::nullopt;
        Packet packet = std::move(inbox_.front());
        inbox_.pop_front();
        return packet;
    }

    bool isLost() const override { return peer_ == nullptr; }

private:
    void handle(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) inbox_.push_back(TakePacket(event.packet));
        // ENet has reset the peer by now and may use its slot again, so the pointer must go.
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) peer_ = nullptr;
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // The peer counts as connected by now, so send passes these on in their old order,
            // ahead of anything sent later.
            for (const Packet& packet : std::exchange(heldBack_, {})) send(packet, Delivery::Reliable);
        }
    }

    HostPtr host_;
    ENetPeer* peer_ = nullptr;
    /// Sent before the handshake was over.
    std::vector<Packet> heldBack_;
    std::deque<Packet> inbox_;
};

}  // namespace

std::unique_ptr<Connection> NetworkTransport::connect() {
    return std::make_unique<NetworkConnection>(host_, port_);
}

}  // namespace velmora::rooms
