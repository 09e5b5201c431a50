#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/rooms/room_hub.h"

namespace velmora::rooms {

/// Serves a Hub over UDP, on a thread of its own, for as long as it lives.
class RoomServer {
public:
    /// Whether one address is held to a few peers, a few handshakes a second and a shared allowance of requests, so
    /// that one stranger cannot take the server. Off only to load it from one machine.
    enum class PerAddress { Bounded, Unbounded };

    /// Port 0 takes any free one. Throws std::runtime_error, in words for the operator, when it cannot listen.
    RoomServer(const std::string& address, std::uint16_t port, PerAddress perAddress = PerAddress::Bounded,
               Hub::Admission admission = {});
    /// Tells every client that it is over.
    ~RoomServer();

    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    std::uint16_t port() const;

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace velmora::rooms
