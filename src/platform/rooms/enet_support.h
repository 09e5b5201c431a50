#pragma once

// Private to the room service: what its two ends share of ENet.

#include <cstddef>
#include <memory>

#include <enet/enet.h>

#include "platform/rooms/room_protocol.h"

namespace velmora::rooms {

/// One for each Delivery, so that a lost call never holds up the poses.
inline constexpr std::size_t kChannelCount = 2;

struct HostDeleter {
    void operator()(ENetHost* host) const;
};
using HostPtr = std::unique_ptr<ENetHost, HostDeleter>;

/// Listens at `address`, or only dials out when that is null. Null when no socket can be had.
HostPtr MakeHost(const ENetAddress* address, std::size_t peerCount, std::size_t maxPacketBytes);

/// Gives a peer up after some seconds of silence; ENet alone would wait for half a minute.
void LimitSilence(ENetPeer& peer);

void SendPacket(ENetPeer& peer, PacketView packet, Delivery delivery);

/// Copies a received packet and releases it.
Packet TakePacket(ENetPacket* packet);

}  // namespace velmora::rooms
