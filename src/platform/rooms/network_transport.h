#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/rooms/room_transport.h"

namespace velmora::rooms {

/// Reaches the hub of a RoomServer over UDP.
class NetworkTransport : public Transport {
public:
    NetworkTransport(std::string host, std::uint16_t port) : host_(std::move(host)), port_(port) {}

    std::unique_ptr<Connection> connect() override;
    bool asksForPass() const override { return true; }

private:
    std::string host_;
    std::uint16_t port_;
};

}  // namespace velmora::rooms
