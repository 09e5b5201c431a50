/*
 * Runs a hub in this process and carries packets to and from it without a socket. A Line collects
 * what its client sends and hands it to the hub at the next update; the hub answers through the
 * Switchboard, which keeps each packet in the receiver's mailbox until it is due. The mailbox also
 * stands for the connection: once it is erased, the line is lost.
 */
#include "platform/rooms/local_transport.h"

#include <deque>
#include <map>
#include <utility>

#include "platform/rooms/room_hub.h"

namespace velmora::rooms {

/// The hub and a mailbox for each open connection; shared, since a connection may outlive its transport.
class LocalTransport::Switchboard : public Hub::Outlet {
public:
    struct Letter {
        double due;
        Packet packet;
    };

    struct Mailbox {
        // The time of the receiver's last update. With 3.0 here and a latency of 0.1, a letter is
        // due at 3.1.
        double now = 0;
        std::deque<Letter> letters;
    };

    explicit Switchboard(double latency) : latency_(latency) {}

    void send(PeerId peer, const Packet& packet, Delivery /*delivery*/) override {
        Mailbox& mailbox = mailboxes.at(peer);
        mailbox.letters.push_back({mailbox.now + latency_, packet});
        bytesSent += packet.size();
    }

    // Letters not yet received go with the mailbox.
    void drop(PeerId peer) override { mailboxes.erase(peer); }

    // The hub is told while the mailbox still exists, since a send to a missing one throws. If the
    // hub drops the peer itself, the second erase does nothing.
    void hangUp(PeerId peer) {
        hub.disconnect(peer);
        drop(peer);
    }

    Hub hub{*this};
    std::map<PeerId, Mailbox> mailboxes;
    PeerId lastPeer = 0;
    std::size_t bytesSent = 0;

private:
    double latency_;
};

class LocalTransport::Line : public Connection {
public:
    // Peer ids count up from 1 and are not used again on this switchboard.
    explicit Line(std::shared_ptr<Switchboard> board) : board_(std::move(board)), id_(++board_->lastPeer) {
        // The mailbox comes first, so that the hub can already send to this peer from within
        // connect.
        board_->mailboxes.try_emplace(id_);
        board_->hub.connect(id_);
    }

    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    ~Line() override {
        // Requests sent just before the connection closes still reach the hub, such as the calls
        // that RoomClient::disconnect sends last.
        flush();
        board_->hangUp(id_);
    }

    void send(PacketView packet, Delivery /*delivery*/) override { outbox_.emplace_back(packet.begin(), packet.end()); }

    void update(double now) override {
        now_ = now;
        if (!isLost()) board_->mailboxes.at(id_).now = now;
        flush();
    }

    std::optional<Packet> receive() override {
        if (isLost()) return std::nullopt;
        auto& letters = board_->mailboxes.at(id_).letters;
        // The latency is fixed, so with a clock that runs forward letters lie in order of their
        // due time and the front one is enough to look at.
        if (letters.empty() || letters.front().due > now_) return std::nullopt;
        Packet packet = std::move(letters.front().packet);
        letters.pop_front();
        return packet;
    }

    bool isLost() const override { return !board_->mailboxes.contains(id_); }

private:
    void flush() {
        for (const Packet& packet : outbox_) board_->hub.receive(id_, packet, now_);
        outbox_.clear();
    }

    std::shared_ptr<Switchboard> board_;
    PeerId id_;
    double now_ = 0;
    std::vector<Packet> outbox_;
};

LocalTransport::LocalTransport(double latency) : switchboard_(std::make_shared<Switchboard>(latency)) {}

std::unique_ptr<Connection> LocalTransport::connect() {
    return std::make_unique<Line>(switchboard_);
}

// Each hangUp erases a mailbox, so the first entry is looked up anew each round instead of keeping
// an iterator.
void LocalTransport::dropAll() {
    while (!switchboard_->mailboxes.empty()) switchboard_->hangUp(switchboard_->mailboxes.begin()->first);
}

std::size_t LocalTransport::bytesSent() const {
    return switchboard_->bytesSent;
}

}  // namespace velmora::rooms
