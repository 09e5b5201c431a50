#pragma once

#include <cstddef>
#include <memory>

#include "platform/rooms/room_transport.h"

namespace velmora::rooms {

/// A hub inside this process. Clients that share one transport meet in its rooms.
class LocalTransport : public Transport {
public:
    /// Whatever the hub sends arrives `latency` seconds later, by the receiver's clock.
    explicit LocalTransport(double latency = 0);

    std::unique_ptr<Connection> connect() override;

    /// Cuts every connection, as the end of a server would.
    void dropAll();
    /// How much the hub has sent to all its clients together.
    std::size_t bytesSent() const;

private:
    class Switchboard;
    class Line;

    std::shared_ptr<Switchboard> switchboard_;
};

}  // namespace velmora::rooms
