// A client waits in a room of a hub. The input is a series of packets, each behind two bytes: its sender and its
// length. Senders 0 to 2 are strangers who talk to the hub; 3 poses as the hub and talks to the client.

#include <deque>
#include <memory>

#include "fuzz/bare_game.h"
#include "fuzz/targets.h"
#include "platform/rooms/room_client.h"
#include "platform/rooms/room_hub.h"
#include "platform/rooms/room_view.h"

namespace velmora::fuzz {
namespace {

using namespace rooms;

// Also the number of strangers, whose ids run from 0 to 2.
constexpr PeerId kClient = 3;
constexpr int kPlayersInRoom = 3;

/// The hub, and the line between it and the client.
struct Network : Hub::Outlet {
    // Decodes whatever the hub sends, whoever it is for, but keeps only the client's packets; the
    // strangers never read theirs.
    void send(PeerId peer, const Packet& packet, Delivery /*delivery*/) override {
        Require(DecodeEvent(packet).has_value(), "the hub sends only what a client can read");
        if (peer == kClient) toClient.push_back(packet);
    }

    // Once set it stays set, and Line::isLost reports it to the client.
    void drop(PeerId peer) override { clientDropped |= peer == kClient; }

    Hub hub{*this};
    std::deque<Packet> toClient;
    bool clientDropped = false;
};

// The client's end. A packet it sends enters the hub within the call, while the hub's answers wait
// in toClient until the client asks for them. The hub is given the time of the last update.
struct Line : Connection {
    explicit Line(Network& to) : network(to) {}

    void send(PacketView packet, Delivery /*delivery*/) override { network.hub.receive(kClient, packet, clock); }
    void update(double now) override { clock = now; }
    bool isLost() const override { return network.clientDropped; }

    std::optional<Packet> receive() override {
        if (network.toClient.empty()) return std::nullopt;
        Packet packet = std::move(network.toClient.front());
        network.toClient.pop_front();
        return packet;
    }

    Network& network;
    double clock = 0;
};

// Owns the network, so it must outlive the lines it hands out. A second connect gives a new Line
// onto the same queue and the same dropped flag.
struct Socket : Transport {
    std::unique_ptr<Connection> connect() override { return std::make_unique<Line>(network); }

    Network network;
};

// Gives the view a pose in both directions and two messages, one taken from the owner and one from
// the master. The second destroys the object, so a packet can remove it in the middle of play.
void BuildPuppet(GameObject& object) {
    auto& view = object.add<RoomView>();
    view.writePose = [&object] { return RoomPose{object.transform().position()}; };
    view.readPose = [&object](const RoomPose& pose) { object.transform().setPosition(pose.position); };
    view.receive<std::string>("name", RoomView::From::Owner,
                              [&object](const std::string& name) { object.setName(name); });
    view.receive<>("go", RoomView::From::Master, [&object] { object.destroy(); });
}

// The hub must know all four peers before the client talks to it, and the template must be there
// before it is instantiated. The steps after connect and createRoom give the client a chance to
// take the hub's answers from the queue.
void OpenRoom(BareGame& game, const std::shared_ptr<Socket>& socket) {
    for (PeerId peer = 0; peer <= kClient; ++peer) socket->network.hub.connect(peer);
    game.resources().add("P", Template{BuildPuppet});
    auto& client = game.service<RoomClient>();
    client.setTransport(socket);
    client.shareTemplate("P");
    client.connect("1");
    game.step();
    client.createRoom("r", kPlayersInRoom);
    game.step();
    client.instantiate("P");
    client.instantiateRoomObject("P");
}

void Deliver(std::string_view input, BareGame& game, Network& network) {
    bool hubWasImpersonated = false;
    // The bytes 5, 2, 'a', 'b' give sender 5 % 4 = 1 and the packet "ab", and four bytes are
    // removed. A length beyond the end takes what is left, and a single last byte is ignored. The
    // casts keep bytes above 127 from turning negative where char is signed.
    while (input.size() >= 2) {
        const PeerId sender = static_cast<std::uint8_t>(input[0]) % (kClient + 1);
        const std::string_view bytes = input.substr(2, static_cast<std::uint8_t>(input[1]));
        input.remove_prefix(2 + bytes.size());
        const Packet packet(bytes.begin(), bytes.end());
        hubWasImpersonated |= sender == kClient;
        sender == kClient ? network.toClient.push_back(packet) : network.hub.receive(sender, packet, game.time().real);
        game.step();
    }
    // Whoever poses as the hub may tell the client anything, so the promise is checked only when
    // sender 3 never spoke.
    Require(hubWasImpersonated || game.service<RoomClient>().inRoom(), "no stranger can throw a player out");
}

void PlayPackets(std::string_view input) {
    // Declared before the game and so destroyed after it, since the client's Line refers to the
    // network inside.
    const auto socket = std::make_shared<Socket>();
    BareGame game;
    OpenRoom(game, socket);
    Deliver(input, game, socket->network);
    // The client goes too, so no player is left to keep a room open.
    for (PeerId peer = 0; peer <= kClient; ++peer) socket->network.hub.disconnect(peer);
    Require(socket->network.hub.roomCount() == 0, "a room ends with its last player");
    game.step();
}

}  // namespace

Feed RoomPacketsTarget() {
    return PlayPackets;
}

}  // namespace velmora::fuzz
