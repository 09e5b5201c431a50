/*
 * Wraps the ENet calls for making a host, limiting a peer's silence and moving packets in and out
 * by copy. Each host from MakeHost holds one enet_initialize, which its deleter gives back after
 * destroying the host.
 */
#include "platform/rooms/enet_support.h"

namespace velmora::rooms {
namespace {

constexpr enet_uint32 kMinSilenceMs = 5000;
constexpr enet_uint32 kMaxSilenceMs = 7000;
// Multiplied by the packet limit: at 128 KiB a packet, 1 MiB may wait.
constexpr std::size_t kMaxWaitingPackets = 8;

}  // namespace

void HostDeleter::operator()(ENetHost* host) const {
    enet_host_destroy(host);
    enet_deinitialize();
}

HostPtr MakeHost(const ENetAddress* address, std::size_t peerCount, std::size_t maxPacketBytes) {
    if (enet_initialize() != 0) return nullptr;
    HostPtr host(enet_host_create(address, peerCount, kChannelCount, 0, 0));
    if (!host) {
        // A unique_ptr does not call its deleter for null, so the library is released by hand.
        enet_deinitialize();
        return nullptr;
    }
    host->maximumPacketSize = maxPacketBytes;
    host->maximumWaitingData = kMaxWaitingPackets * maxPacketBytes;
    return host;
}

void LimitSilence(ENetPeer& peer) {
    // The zero keeps ENet's own default for the limit on resends.
    enet_peer_timeout(&peer, 0, kMinSilenceMs, kMaxSilenceMs);
}

void SendPacket(ENetPeer& peer, PacketView packet, Delivery delivery) {
    const enet_uint32 flags = delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), flags);
    // The value of the Delivery is also the channel number. ENet owns the packet once it is
    // queued; after a failed send it is still ours to destroy.
    if (copy != nullptr && enet_peer_send(&peer, static_cast<enet_uint8>(delivery), copy) != 0) {
        enet_packet_destroy(copy);
    }
}

Packet TakePacket(ENetPacket* packet) {
    const PacketView bytes(packet->data, packet->dataLength);
    // The view points into the ENet packet, so the bytes are copied before it is destroyed.
    Packet copy(bytes.begin(), bytes.end());
    enet_packet_destroy(packet);
    return copy;
}

}  // namespace velmora::rooms
