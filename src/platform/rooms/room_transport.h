#pragma once

#include <memory>
#include <optional>

#include "platform/rooms/room_protocol.h"

namespace velmora::rooms {

/// A client's line to a hub. It may be used from the moment it is made; destroying it hangs up.
class Connection {
public:
    virtual ~Connection() = default;

    virtual void send(PacketView packet, Delivery delivery) = 0;
    /// Moves packets both ways. `now` is the caller's clock, in seconds.
    virtual void update(double now) = 0;
    /// The next packet that has arrived.
    virtual std::optional<Packet> receive() = 0;
    /// Whether the hub was never reached, hung up or fell silent.
    virtual bool isLost() const = 0;
};

/// A way to reach a hub.
class Transport {
public:
    virtual ~Transport() = default;

    /// Never null: a hub that cannot be reached gives a connection that is lost, at once or after a time-out.
    virtual std::unique_ptr<Connection> connect() = 0;
    /// Whether its hub admits only a game that proves its user id; one in this process trusts it.
    virtual bool asksForPass() const { return false; }
};

}  // namespace velmora::rooms
