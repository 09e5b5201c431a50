#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/rooms/room_hub.h"

namespace velmora::rooms {

/// Serves a Hub over UDP, on a thread of its own, for as long as it lives.
class RoomServer {
public:
    /// Port 0 takes any free one. Throws std::runtime_error, in words for the operator, when it cannot listen.
    RoomServer(const std::string& address, std::uint16_t port, Hub::Admission admission = {});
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
