// Hostile room clients, made by hand from raw ENet, against the real server, while honest games play beside them.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "battle/battle_manager.h"
#include "battle/time_manager.h"
#include "cloud/cloud_fixture.h"
#include "flow/progress_manager.h"
#include "flow/ui_controller.h"
#include "hostile/hostile_server.h"
#include "platform/cloud/identity.h"
#include "platform/cloud/room_pass.h"
#include "platform/physics/physics.h"
#include "platform/rooms/enet_support.h"
#include "platform/rooms/room_client.h"
#include "platform/rooms/room_hub.h"
#include "platform/rooms/room_view.h"
#include "platform/scene/log.h"
#include "platform/text/texts.h"
#include "platform/ui/label.h"
#include "playtest/party.h"
#include "playtest/tours.h"
#include "rider/score_bound.h"
#include "rider/score_watch.h"
#include "rider/skater.h"
#include "rider/skater_score.h"
#include "state/connect.h"
#include "state/db.h"
#include "state/db_jib.h"
#include "support/child_process.h"

namespace velmora {
namespace {

using namespace rooms;
using Clock = std::chrono::steady_clock;

constexpr const char* kGameVersion = "1.9";
const std::string kOwner(32, 'p');

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Many room clients from one loopback address of its own, as a stranger would write them.
class Intruder {
public:
    Intruder(const std::string& from, int port, std::size_t peerCount) : port_(port) {
        ENetAddress address{.host = 0, .port = 0};
        enet_address_set_host_ip(&address, from.c_str());
        host_ = MakeHost(&address, peerCount, std::size_t{1} << 20);
        if (!host_) throw std::runtime_error("no socket on " + from);
    }

    /// Begins `count` handshakes at once.
    void dial(std::size_t count) {
        ENetAddress server{.host = 0, .port = static_cast<enet_uint16>(port_)};
        enet_address_set_host_ip(&server, "127.0.0.1");
        for (std::size_t i = 0; i < count; ++i) enet_host_connect(host_.get(), &server, kChannelCount, 0);
    }

    /// Begins handshakes and never services them again: the server hears the requests and nothing after them, as
    /// from forged source addresses.
    void knock(std::size_t count) {
        dial(count);
        enet_host_flush(host_.get());
    }

    /// Dials until it holds `count` peers, for at most a few seconds.
    std::vector<ENetPeer*> connectMany(std::size_t count) {
        dial(count);
        serviceUntil([&] { return connected_.size() >= count; }, 3);
        return {connected_.begin(), connected_.end()};
    }

    /// Dials once and waits a few seconds for the handshake; null when it did not complete.
    ENetPeer* connectOne() {
        dial(1);
        return serviceUntil([&] { return !connected_.empty(); }, 3) ? *connected_.begin() : nullptr;
    }

    void service(double seconds = 0) {
        const auto start = Clock::now();
        for (;;) {
            ENetEvent event;
            while (enet_host_service(host_.get(), &event, 0) > 0) handle(event);
            speak();
            if (SecondsSince(start) >= seconds) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Services until `done` holds, for at most `seconds`.
    bool serviceUntil(const std::function<bool()>& done, double seconds) {
        const auto start = Clock::now();
        while (!done()) {
            if (SecondsSince(start) > seconds) return false;
            service();
            if (whileWaiting) whileWaiting();
        }
        return true;
    }

    /// Runs as it waits, to keep the honest games going.
    std::function<void()> whileWaiting;
    /// What its hellos show the server: the pass of a game of its maker's.
    std::string pass;
    /// Passes that its peers show in a hello as soon as they connect, one each. A peer that is dropped gives its
    /// pass back for the next.
    std::vector<std::string> passes;
    /// Peers that say something every half second, as the master client of a game that runs does: the server takes
    /// a master that says nothing for a few seconds for gone.
    std::set<ENetPeer*> talkers;

    void send(ENetPeer* peer, const Request& request) {
        SendPacket(*peer, EncodeRequest(request), Delivery::Reliable);
        enet_host_flush(host_.get());
    }

    /// The next event of that kind that reached this peer, waiting for it a little.
    template <class Wanted>
    std::optional<Wanted> await(ENetPeer* peer, double seconds = 3) {
        std::optional<Wanted> found;
        serviceUntil(
            [&] {
                auto& inbox = inboxes_[peer];
                while (!inbox.empty() && !found) {
                    if (auto* event = std::get_if<Wanted>(&inbox.front())) found = std::move(*event);
                    inbox.pop_front();
                }
                return found.has_value();
            },
            seconds);
        return found;
    }

    /// Says hello and makes a room named `name`; null when the server would not have it.
    ENetPeer* makeRoom(ENetPeer* peer, const std::string& name, int maxPlayers = 5) {
        send(peer, Hello{.gameVersion = kGameVersion, .pass = pass});
        send(peer, CreateRoom{name, maxPlayers});
        return await<RoomJoined>(peer) ? peer : nullptr;
    }

    /// Drops the line at once, with one word to the server, which frees its place.
    void hangUp(ENetPeer* peer) {
        enet_peer_disconnect_now(peer, 0);
        forget(peer);
    }

    const std::set<ENetPeer*>& connected() const { return connected_; }
    /// How many of its peers have said hello with a pass of `passes`.
    std::size_t greeted() const { return passOf_.size(); }
    int connectsSeen() const { return connectsSeen_; }

private:
    void speak() {
        if (talkers.empty() || Clock::now() < nextWord_) return;
        nextWord_ = Clock::now() + std::chrono::milliseconds(500);
        for (ENetPeer* peer : talkers) {
            if (connected_.contains(peer)) send(peer, WantRooms{""});
        }
    }

    void handle(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            connected_.insert(event.peer);
            ++connectsSeen_;
            if (!passes.empty()) {
                send(event.peer, Hello{.gameVersion = kGameVersion, .pass = passes.back()});
                passOf_[event.peer] = std::move(passes.back());
                passes.pop_back();
            }
        }
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) forget(event.peer);
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            if (auto decoded = DecodeEvent(TakePacket(event.packet))) inboxes_[event.peer].push_back(*decoded);
        }
    }

    void forget(ENetPeer* peer) {
        connected_.erase(peer);
        if (auto held = passOf_.extract(peer)) passes.push_back(std::move(held.mapped()));
    }

    int port_;
    HostPtr host_;
    std::set<ENetPeer*> connected_;
    std::map<ENetPeer*, std::string> passOf_;
    std::map<ENetPeer*, std::deque<Event>> inboxes_;
    int connectsSeen_ = 0;
    Clock::time_point nextWord_;
};

RoomClient& RoomsOf(Playtest& player) {
    return player.game().service<RoomClient>();
}

BattleManager& BattleOf(Playtest& player) {
    return player.game().scene().find("Attach")->require<BattleManager>();
}

struct BattleTimes {
    double toRoom = -1;
    double toStart = -1;
    double gameToStart = -1;
};

/// From the menu into a battle room and on to the start of the race: the seconds from the request, and the game's
/// seconds. Negative for what did not happen.
BattleTimes TimeABattle(Playtest& player, float speed = 1) {
    BattleTimes times;
    const auto start = Clock::now();
    AskForBattle(player);
    player.game().time().scale = speed;
    const double gameStart = player.game().time().now;
    if (!player.until([] { return app().service<RoomClient>().inRoom(); }, 30)) return times;
    times.toRoom = SecondsSince(start);
    if (!player.until([&] { return BattleOf(player).timeManager->IsOnBattle(); }, 90)) return times;
    times.toStart = SecondsSince(start);
    times.gameToStart = player.game().time().now - gameStart;
    return times;
}

/// One loopback address of its own for each of a crowd: 127.1.0.1 and on.
std::string CrowdAddress(int member) {
    return fmt::format("127.1.{}.{}", member / 250, 1 + member % 250);
}

/// Goes to the park of kOwner, and into its free-ride room. Gives the seconds that took.
double Visit(Playtest& player) {
    DB& db = player.game().service<DB>();
    db.IsAllowMO = DB::kMultiplayerAllowed;
    db.CurrentParkOwnerName = kOwner;
    db.dbJib.JsonParkOther = R"({"idmg": 2, "parkInfo": []})";
    const auto start = Clock::now();
    player.hub().GoOtherPark(kOtherParkId, false);
    EXPECT_TRUE(player.until([&] { return RoomsOf(player).inRoom(); }, 8)) << player.dialog();
    const double seconds = SecondsSince(start);
    player.waitForRiding();
    return seconds;
}

/// Keeps the intruders going with the honest game's frames.
void AlsoAfterFrame(Playtest& player, std::function<void()> step) {
    player.afterFrame = [before = std::move(player.afterFrame), step = std::move(step)] {
        if (before) before();
        step();
    };
}

std::size_t RidersOf(Playtest& player) {
    return player.game().service<DB>().Skaters.size();
}

struct ServedParty {
    /// The server's clock is pinned to a day on which battles are held in that park, whatever today is.
    explicit ServedParty(int battlePark = 11) : clock(BattleDay(battlePark)) {}

    PinnedClock clock;
    TempDir folder;
    ServerProcess server{folder.path(), 0, {}, clock.environment()};
    TempDir games;
    Party party;

    Playtest& arrive() { return party.arrive({.launch = {.server = server.url()}}); }

    /// The room pass of a game that holds that user id, as the maker of a crafted client has one.
    std::string passFor(const std::string& userId) {
        const std::filesystem::path game = games.path() / userId;
        std::filesystem::create_directories(game);
        NetworkCloud cloud(ProviderAt(server.url()), game);
        cloud.nameUser(userId);
        return PassOf(cloud);
    }
};

const std::string kIntrudersId(32, 'i');
const std::string kForgersId(32, 'f');

/// The honest player rides to a park and into its room while `redialer` hangs up and dials again as fast as it can,
/// and `alsoHeard` is answered too. Gives how many seconds after choosing the park the player was in the room.
double VisitWhileRedialling(Playtest& honest, Intruder& redialer, Intruder* alsoHeard = nullptr) {
    AlsoAfterFrame(honest, [&redialer, alsoHeard] {
        if (alsoHeard) alsoHeard->service();
        redialer.service();
        if (redialer.connected().empty()) redialer.dial(1);
        for (ENetPeer* peer : std::set(redialer.connected())) redialer.hangUp(peer);
    });
    const double secondsToRoom = Visit(honest);
    honest.wait(2);
    return secondsToRoom;
}

TEST(HostileRooms, OneAddressHoldsFewPeersAndBeginsFewHandshakesWhileAnHonestPlayerGetsIn) {
    ServedParty served;
    Intruder hoarder("127.0.0.2", served.server.port(), ENET_PROTOCOL_MAXIMUM_PEER_ID);
    hoarder.dial(ENET_PROTOCOL_MAXIMUM_PEER_ID);

    // Another address that hangs up and dials again as fast as it can.
    Intruder redialer("127.0.0.3", served.server.port(), 1);
    const auto start = Clock::now();
    Playtest& honest = served.arrive();
    const double secondsToRoom = VisitWhileRedialling(honest, redialer, &hoarder);
    std::printf(
        "One address held %zu peers; another completed %d handshakes in %.1f s; the honest player was in a "
        "room %.2f s after choosing the park\n",
        hoarder.connected().size(), redialer.connectsSeen(), SecondsSince(start), secondsToRoom);
    EXPECT_LE(hoarder.connected().size(), 16U);
    EXPECT_LT(secondsToRoom, 3);
    // The burst and two a second over the few seconds that this took.
    EXPECT_LE(redialer.connectsSeen(), 20 + 2 * SecondsSince(start) + 1);
    EXPECT_GT(redialer.connectsSeen(), 16) << "it was the handshakes that were counted, not the peers";
    EXPECT_TRUE(RoomsOf(honest).inRoom());
}

/// Sends from each of `count` loopback addresses one datagram that begins a handshake and says nothing more: all that
/// a gate that counts handshakes by address hears of them.
void KnockFromEveryAddress(int port, int count) {
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    const std::uint8_t header[] = {0x0F, 0xFF};
    for (int member = 0; member < count; ++member) {
        const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl((127U << 24 | 2U << 16) + member)}};
        if (bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0) {
            sendto(socket, header, sizeof header, 0, reinterpret_cast<sockaddr*>(&server), sizeof server);
        }
        close(socket);
    }
}

TEST(HostileRooms, AFullTableOfAddressesForgetsItsOldestAndStillCountsANewOne) {
    ServedParty served;
    KnockFromEveryAddress(served.server.port(), 65'600);
    Intruder redialer("127.0.0.3", served.server.port(), 1);
    const auto start = Clock::now();
    Playtest& honest = served.arrive();
    const double secondsToRoom = VisitWhileRedialling(honest, redialer);
    std::printf(
        "After 65,600 addresses, another completed %d handshakes in %.1f s; the honest player was in a room "
        "%.2f s after choosing the park\n",
        redialer.connectsSeen(), SecondsSince(start), secondsToRoom);
    EXPECT_LT(secondsToRoom, 3);
    EXPECT_LE(redialer.connectsSeen(), 20 + 2 * SecondsSince(start) + 1) << "the new address was counted";
    EXPECT_GT(redialer.connectsSeen(), 16);
}

class RecordingOutlet : public Hub::Outlet {
public:
    void send(PeerId /*peer*/, const Packet& /*packet*/, Delivery /*delivery*/) override {}
    void drop(PeerId peer) override { dropped.insert(peer); }

    std::set<PeerId> dropped;
};

TEST(HostileRooms, ConnectingAgainDoesNotRenewAnAddresssAllowance) {
    RecordingOutlet outlet;
    Hub hub(outlet);
    const Packet request = EncodeRequest(LeaveRoom{});
    // How many requests a new connection of that origin gets through at `now` before it is cut off.
    PeerId lastPeer = 0;
    const auto floodOnce = [&](const std::string& origin, double now) {
        const PeerId id = ++lastPeer;
        hub.connect(id, origin);
        int passed = 0;
        while (!outlet.dropped.contains(id) && passed < 100'000) {
            hub.receive(id, request, now);
            ++passed;
        }
        return passed - 1;
    };

    std::vector<int> passed;
    for (int round = 0; round < 12; ++round) passed.push_back(floodOnce("10.0.0.1", 100));
    EXPECT_GT(passed.front(), 900);
    EXPECT_EQ(passed.back(), 0) << "a connection of a spent address is cut off at its first request";
    EXPECT_GT(floodOnce("10.0.0.2", 100), 900) << "another address keeps its own allowance";
    EXPECT_GT(floodOnce("10.0.0.1", 110), 900) << "the allowance comes back with time";
}

TEST(HostileRooms, AJoinFindsTheRoomWhateverItsMasterStuffedIntoIt) {
    ServedParty served;
    Intruder stuffer("127.0.0.2", served.server.port(), 1);
    stuffer.pass = served.passFor(kIntrudersId);
    ENetPeer* peer = stuffer.connectOne();
    ASSERT_NE(peer, nullptr);
    ENetPeer* master = stuffer.makeRoom(peer, "free_" + kOwner + "_aaaaaaaaaa", 16);
    ASSERT_NE(master, nullptr);
    stuffer.talkers = {master};
    // Eight properties of nearly a request each, and every object that the hub lets a master make.
    for (int key = 0; key < 8; ++key) {
        stuffer.send(master, SetProperties{{{std::string(80, static_cast<char>('a' + key)), std::string(8000, 'x')}}});
    }
    for (int viewId : {1001, 1002, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) {
        stuffer.send(master, CreateObject{viewId, std::string(80, 'o'), {}});
    }
    stuffer.service(0.3);

    Playtest& honest = served.arrive();
    AlsoAfterFrame(honest, [&] { stuffer.service(); });
    Visit(honest);
    ASSERT_TRUE(RoomsOf(honest).inRoom());
    EXPECT_EQ(RoomsOf(honest).masterId(), 1) << "the honest player joined the stuffed room";
    std::size_t bytes = 0;
    for (int key = 0; key < 8; ++key) {
        if (RoomsOf(honest).property(std::string(80, static_cast<char>('a' + key)))) bytes += 8080;
    }
    EXPECT_GT(bytes, 0U);
    EXPECT_LE(bytes, Hub::kMaxPropertyBytes);
}

/// A hub that lists one room and never answers a join, as a server that dropped its answer would.
class DeafTransport : public Transport {
public:
    std::unique_ptr<Connection> connect() override { return std::make_unique<Line>(); }

private:
    class Line : public Connection {
    public:
        void send(PacketView packet, Delivery /*delivery*/) override {
            const auto request = DecodeRequest(packet);
            if (request && std::holds_alternative<Hello>(*request)) {
                replies_.push_back(EncodeEvent(
                    LobbyJoined{{{"free_" + kOwner + "_silentroom", 1, true}, {"battle_N_silentroom", 1, true}}}));
            }
        }
        void update(double /*now*/) override {}
        std::optional<Packet> receive() override {
            if (replies_.empty()) return std::nullopt;
            Packet packet = std::move(replies_.front());
            replies_.pop_front();
            return packet;
        }
        bool isLost() const override { return false; }

    private:
        std::deque<Packet> replies_;
    };
};

TEST(HostileRooms, AJoinWithoutAnAnswerEndsInSingleModeWithItsMessage) {
    Playtest honest;
    honest.waitForRiding();
    RoomsOf(honest).setTransport(std::make_shared<DeafTransport>());
    DB& db = honest.game().service<DB>();
    db.IsAllowMO = DB::kMultiplayerAllowed;
    db.CurrentParkOwnerName = kOwner;
    db.dbJib.JsonParkOther = R"({"idmg": 2, "parkInfo": []})";
    honest.hub().GoOtherPark(kOtherParkId, false);
    ASSERT_TRUE(honest.until([&] { return RoomsOf(honest).state() == RoomClient::State::Joining; }, 10));

    honest.wait(static_cast<float>(RoomClient::kJoinPatience) - 1);
    EXPECT_EQ(RoomsOf(honest).state(), RoomClient::State::Joining);
    ASSERT_TRUE(honest.until([&] { return honest.dialog() == tr("room.singleMode"); }, 2)) << honest.dialog();
    EXPECT_TRUE(RoomsOf(honest).isIdle());
    if (const char* folder = std::getenv("VELMORA_SHOTS")) honest.shot(std::string(folder) + "/join_unanswered.png");
    honest.tap("btnOk");
    honest.waitForRiding();
    EXPECT_TRUE(honest.rider().isPlayer());
}

TEST(HostileRooms, StrangersWhoNeverSayHelloMakeWayForAGameThatJoinsAndStartsABattle) {
    ServedParty served;
    // More peers than the host has places, and as many handshakes again that are never finished.
    constexpr int kAddresses = 300;
    constexpr std::size_t kPeers = 16;
    std::vector<std::unique_ptr<Intruder>> crowd;
    std::vector<std::unique_ptr<Intruder>> knockers;
    for (int member = 0; member < kAddresses; ++member) {
        crowd.push_back(std::make_unique<Intruder>(CrowdAddress(member), served.server.port(), kPeers));
        knockers.push_back(std::make_unique<Intruder>(CrowdAddress(kAddresses + member), served.server.port(), kPeers));
        crowd.back()->dial(kPeers);
        knockers.back()->knock(kPeers);
    }
    int connects = 0;
    auto nextRound = Clock::now();
    const auto keepUp = [&] {
        for (auto& intruder : crowd) intruder->service();
        if (Clock::now() < nextRound) return;
        // Dial again whatever the server has dropped, once a second.
        nextRound = Clock::now() + std::chrono::seconds(1);
        connects = 0;
        for (std::size_t member = 0; member < crowd.size(); ++member) {
            connects += crowd[member]->connectsSeen();
            crowd[member]->dial(kPeers);
            knockers[member]->knock(kPeers);
        }
    };
    const auto start = Clock::now();
    while (SecondsSince(start) < 3) keepUp();

    Playtest& honest = served.arrive();
    AlsoAfterFrame(honest, keepUp);
    // The race is not what is measured here.
    const BattleTimes times = TimeABattle(honest, 4);
    std::printf(
        "%d addresses made %d connections and %d more began handshakes; an honest game was in a battle room "
        "%.1f s after the request, and its battle started %.1f s after it (%.1f s of play, at four times "
        "the speed)\n",
        kAddresses, connects, kAddresses, times.toRoom, times.toStart, times.gameToStart);
    EXPECT_GT(times.toRoom, 0) << "the honest game got a room";
    EXPECT_GT(times.toStart, 0) << "and its battle started";
    EXPECT_GT(connects, kAddresses * static_cast<int>(kPeers)) << "the crowd was turned out and came back";
}

/// Room passes for `count` user ids of their own, as the maker of crafted clients gets them: three user ids for each
/// identity, and 20 identities from each address, 127.3.0.1 and on, four addresses at a time.
std::vector<std::string> PassesOfManyUsers(const ServerProcess& server, int count) {
    constexpr int kUsersPerIdentity = 3;
    constexpr int kIdentitiesPerAddress = 20;
    constexpr int kUsersPerAddress = kUsersPerIdentity * kIdentitiesPerAddress;
    const std::string pool = ProviderAt(server.url()).identityPool;
    const auto callIdentity = [&](const std::string& from, const std::string& operation, const nlohmann::json& body) {
        const std::string answer = Exchange(from, server.port(),
                                            PlainRequest("POST", "/",
                                                         {{"content-type", "application/x-amz-json-1.1"},
                                                          {"x-amz-target", "AWSCognitoIdentityService." + operation}},
                                                         body.dump()));
        if (StatusOf(answer) != 200) throw std::runtime_error(operation + " was refused: " + answer);
        return std::pair(nlohmann::json::parse(answer.substr(answer.find("\r\n\r\n") + 4)), DateOf(answer));
    };
    std::vector<std::string> passes(static_cast<std::size_t>(count));
    const int addresses = (count + kUsersPerAddress - 1) / kUsersPerAddress;
    std::atomic<int> nextAddress = 0;
    const auto mint = [&] {
        for (int address = nextAddress++; address < addresses; address = nextAddress++) {
            const std::string from = fmt::format("127.3.0.{}", 1 + address);
            std::string identity;
            for (int user = address * kUsersPerAddress; user < std::min(count, (address + 1) * kUsersPerAddress);
                 ++user) {
                if (user % kUsersPerIdentity == 0) {
                    identity = callIdentity(from, "GetId", {{"IdentityPoolId", pool}}).first.at("IdentityId");
                }
                const std::string userId = fmt::format("crowd{:027d}", user);
                const auto [issued, date] = callIdentity(
                    from, "GetCredentialsForIdentity", {{"IdentityId", identity}, {"Logins", {{kUserLogin, userId}}}});
                const auto& keys = issued.at("Credentials");
                const Credentials credentials{keys.at("AccessKeyId"), keys.at("SecretKey"), keys.at("SessionToken")};
                passes[static_cast<std::size_t>(user)] = RoomPass::make(credentials, userId, date).text();
            }
        }
    };
    std::vector<std::jthread> minters;
    for (int thread = 0; thread < 4; ++thread) minters.emplace_back(mint);
    minters.clear();
    return passes;
}

TEST(HostileRooms, AddressesThatFillTheRoomsWithPassesMakeWayForAGameThatJoins) {
    ServedParty served;
    // Every other place, held by peers that said hello with passes of their own: 16 from each address, but 15 from
    // the last two. The passes are made first: a busy machine takes long enough over them for a game that waited
    // unserved meanwhile to lose its room.
    constexpr std::size_t kPeers = 16;
    constexpr int kAddresses = 256;
    const std::size_t places = ENET_PROTOCOL_MAXIMUM_PEER_ID - 1;
    const auto minting = Clock::now();
    std::vector<std::string> passes = PassesOfManyUsers(served.server, static_cast<int>(places));
    const double secondsToMint = SecondsSince(minting);
    Playtest& first = served.arrive();
    Visit(first);
    std::vector<std::unique_ptr<Intruder>> crowd;
    for (int member = 0; member < kAddresses; ++member) {
        auto& intruder =
            *crowd.emplace_back(std::make_unique<Intruder>(CrowdAddress(member), served.server.port(), kPeers));
        const auto end = passes.end() - (member < kAddresses - 2 ? kPeers : kPeers - 1);
        intruder.passes.assign(std::make_move_iterator(end), std::make_move_iterator(passes.end()));
        passes.erase(end, passes.end());
    }
    ASSERT_TRUE(passes.empty());
    const auto keepUp = [&] {
        for (auto& intruder : crowd) intruder->service();
    };
    const auto held = [&] {
        std::size_t greeted = 0;
        for (const auto& intruder : crowd) greeted += intruder->greeted();
        return greeted;
    };
    AlsoAfterFrame(first, keepUp);
    const auto filling = Clock::now();
    // A few at a time from each address, so that no more wait to say hello at once than the server keeps.
    constexpr std::size_t kWave = 3;
    std::size_t dialled = 0;
    while (dialled < places) {
        for (auto& intruder : crowd) {
            const std::size_t count = std::min(kWave, intruder->passes.size());
            intruder->dial(count);
            dialled += count;
        }
        ASSERT_TRUE(first.until([&] { return held() == dialled; }, 10));
        first.wait(0.2f);
    }
    const double secondsToFill = SecondsSince(filling);
    const std::size_t heldBefore = held();
    const int playerIdOfFirst = RoomsOf(first).playerId();
    {
        // One more from an address of 15 gets no place: none of 16 makes way for it.
        Intruder oneMore(CrowdAddress(kAddresses - 1), served.server.port(), 1);
        oneMore.whileWaiting = [&] { first.frame(); };
        oneMore.dial(1);
        EXPECT_FALSE(oneMore.serviceUntil([&] { return !oneMore.connected().empty(); }, 1));
    }

    Playtest& second = served.arrive();
    const double secondsToRoom = Visit(second);
    second.wait(2);
    std::printf(
        "%zu addresses held %zu peers that said hello with passes (minted in %.1f s, in the rooms %.1f s later); a "
        "game from an address that held one more was in the first one's room %.2f s after choosing the park\n",
        crowd.size(), heldBefore, secondsToMint, secondsToFill, secondsToRoom);
    EXPECT_EQ(heldBefore, places) << "the crowd held every place but the first game's";
    EXPECT_LT(secondsToRoom, 3);
    EXPECT_EQ(RoomsOf(second).playerId(), 2) << "the second game joined the first one's room";
    EXPECT_TRUE(second.until([&] { return RidersOf(second) == 2; }, 3));
    EXPECT_TRUE(RoomsOf(first).inRoom()) << "the first game, one of two from its address, was not turned out";
    EXPECT_EQ(RoomsOf(first).playerId(), playerIdOfFirst);
}

TEST(HostileRooms, ACrowdOfRoomsNamedForTheParkDoesNotHideTheRoomOfItsVisitors) {
    ServedParty served;
    Playtest& first = served.arrive();
    Playtest& second = served.arrive();
    Visit(first);

    // Identities of their own, each of which tries to make two rooms named to sort first, and keeps speaking
    // as their master.
    constexpr int kIdentities = 12;
    std::vector<std::unique_ptr<Intruder>> crowd;
    std::vector<std::pair<Intruder*, ENetPeer*>> masters;
    for (int member = 0; member < kIdentities; ++member) {
        auto& intruder = *crowd.emplace_back(std::make_unique<Intruder>(CrowdAddress(member), served.server.port(), 2));
        intruder.whileWaiting = [&] { first.frame(); };
        intruder.pass = served.passFor(fmt::format("{:0>32}", member));
        for (ENetPeer* peer : intruder.connectMany(2)) {
            if (intruder.makeRoom(peer, fmt::format("free_{}_{:010d}", kOwner, masters.size()), 16)) {
                masters.emplace_back(&intruder, peer);
                intruder.talkers = {peer};
            }
        }
    }
    const auto keepUp = [&] {
        for (auto& intruder : crowd) intruder->service();
    };
    AlsoAfterFrame(first, keepUp);
    first.wait(1);
    const auto held = std::ranges::count_if(
        masters, [](const auto& entry) { return entry.first->connected().contains(entry.second); });
    std::printf("%d identities made %zu rooms, and hold %td\n", kIdentities, masters.size(), held);
    EXPECT_EQ(held, kIdentities) << "each user id has one connection, and so one room";

    Visit(second);
    EXPECT_EQ(RoomsOf(second).playerId(), 2) << "the second visitor joined the first one's room";
    EXPECT_TRUE(second.until([&] { return RidersOf(second) == 2; }, 3));
}

TEST(HostileRooms, ASilentMasterLosesItsBattleRoomToTheGameThatJoinedIt) {
    ServedParty served;
    Intruder crafter("127.0.0.2", served.server.port(), 16);
    crafter.pass = served.passFor(kIntrudersId);
    // Sixteen battle rooms named to sort first, from one identity: each hello takes the place of the one before.
    int made = 0;
    ENetPeer* holder = nullptr;
    for (int round = 0; round < 4 && made < 16; ++round) {
        for (ENetPeer* peer : crafter.connectMany(8)) {
            if (made == 16 || peer == holder) continue;
            if (crafter.makeRoom(peer, fmt::format("battle_N_{:010d}", made))) {
                holder = peer;
                ++made;
            }
        }
    }
    EXPECT_EQ(made, 16);
    Intruder observer("127.0.0.3", served.server.port(), 1);
    observer.pass = served.passFor(kForgersId);
    ENetPeer* looker = observer.connectOne();
    ASSERT_NE(looker, nullptr);
    observer.send(looker, Hello{.gameVersion = kGameVersion, .pass = observer.pass});
    const auto lobby = observer.await<LobbyJoined>(looker);
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->rooms.size(), 1U) << "one identity holds one room";

    // Its master speaks until somebody has joined, since the lobby shows a silent master's room closed, and then
    // says nothing more.
    crafter.talkers = {holder};
    Playtest& honest = served.arrive();
    AlsoAfterFrame(honest, [&] {
        if (RoomsOf(honest).inRoom()) crafter.talkers.clear();
        crafter.service();
        observer.service();
    });
    const BattleTimes times = TimeABattle(honest);
    std::printf(
        "Beside a master that fell silent, an honest game was in its room %.1f s after the request, and its "
        "battle started %.1f s after it\n",
        times.toRoom, times.toStart);
    EXPECT_GT(times.toStart, 0);
    EXPECT_LT(times.gameToStart, 60) << "of the game's own time, which a busy machine slows";
    EXPECT_GT(RoomsOf(honest).playerId(), 1) << "the honest game joined the silent master's room";
    EXPECT_TRUE(RoomsOf(honest).isMasterClient());
}

/// When the game's battle moved on, in its game seconds from its first entry to a battle room.
struct HeldJoin {
    double enteredAt = -1;
    double masterAt = -1;
    double leftAt = -1;
    double ownRoomAt = -1;
    /// The count-down of the lead-in, and "GO!".
    double countDownAt = -1;
    double startedAt = -1;

    /// "12.3 s", or "never".
    std::string since(double at) const { return at < 0 ? "never" : fmt::format("{:.1f} s", at - enteredAt); }
};

TEST(HostileRooms, CraftedPlayersWhoPassTheMastersRoleAroundHoldAJoinerNoLongerThanItsWait) {
    // Four crafted players of one address in a battle room, each with a pass of its own, talking as players do.
    // Once the honest game has joined, the master falls silent, and so the role passes; every `turn` seconds the
    // next one falls silent too, until the honest game is the only one left to take it.
    struct Case {
        double turn;
        bool isOwnRoom;
    };
    for (const Case& test : {Case{10, true}, Case{2, false}}) {
        SCOPED_TRACE(test.turn);
        ServedParty served;
        Intruder crafter("127.0.0.2", served.server.port(), 4);
        std::vector<ENetPeer*> crafted = crafter.connectMany(4);
        ASSERT_EQ(crafted.size(), 4U);
        const std::string room = "battle_N_0000000000";
        for (std::size_t member = 0; member < crafted.size(); ++member) {
            crafter.send(crafted[member], Hello{.gameVersion = kGameVersion,
                                                .pass = served.passFor(fmt::format("crafted{:025d}", member))});
            member == 0 ? crafter.send(crafted[member], CreateRoom{room, 5})
                        : crafter.send(crafted[member], JoinRoom{room});
            ASSERT_TRUE(crafter.await<RoomJoined>(crafted[member]));
        }
        crafter.talkers = {crafted.begin(), crafted.end()};

        Playtest& honest = served.arrive();
        HeldJoin times;
        std::optional<Clock::time_point> joinedAt;
        AlsoAfterFrame(honest, [&] {
            crafter.service();
            const double now = honest.game().time().now;
            const RoomClient& rooms = RoomsOf(honest);
            if (times.enteredAt < 0 && rooms.inRoom()) {
                times.enteredAt = now;
                joinedAt = Clock::now();
            }
            if (times.enteredAt < 0) return;
            // The crafted players fall silent in turn, on the clock of the server.
            const double since = SecondsSince(*joinedAt);
            for (std::size_t member = 0; member < crafted.size(); ++member) {
                if (since >= test.turn * static_cast<double>(member)) crafter.talkers.erase(crafted[member]);
            }
            // Until the race; the scene is left after its results.
            if (times.startedAt >= 0) return;
            if (times.masterAt < 0 && times.leftAt < 0 && rooms.isMasterClient()) times.masterAt = now;
            if (times.leftAt < 0 && !rooms.inRoom()) times.leftAt = now;
            if (times.leftAt >= 0 && times.ownRoomAt < 0 && rooms.inRoom()) times.ownRoomAt = now;
            const TimeManager& clock = *BattleOf(honest).timeManager;
            if (times.countDownAt < 0 && clock.txCountDown->object().activeSelf()) times.countDownAt = now;
            if (clock.IsOnBattle()) times.startedAt = now;
        });
        AskForBattle(honest);
        // The race is not what is measured here.
        honest.game().time().scale = 4;
        ASSERT_TRUE(honest.until([&] { return times.startedAt >= 0; }, 60));
        if (const char* folder = std::getenv("VELMORA_SHOTS")) {
            honest.shot(fmt::format("{}/held_joiner_race_{}.png", folder, test.isOwnRoom ? "own_room" : "taken_over"));
        }
        EXPECT_GT(RoomsOf(honest).playerId(), 0);
        const double toStart = times.startedAt - times.enteredAt;
        std::printf(
            "Four crafted players passing the role every %.0f s; after the honest game entered: master %s, left "
            "%s, in its own room %s, its battle started (the count-down) %s, \"GO!\" %s\n",
            test.turn, times.since(times.masterAt).c_str(), times.since(times.leftAt).c_str(),
            times.since(times.ownRoomAt).c_str(), times.since(times.countDownAt).c_str(),
            times.since(times.startedAt).c_str());
        // What an honest master takes at most from a joiner's entry, and a margin, then the move to a room of
        // its own; then the bots come in at once, and the preparation, the entry display and the lead-in run.
        constexpr double kWait = 9 * TimeManager::kLongestJoinWait + 8 + 10;
        constexpr double kToRace = 1 + 2 + 5 + 3.4;
        // A frame at four times the speed on a busy machine.
        constexpr double kFrames = 2;
        if (test.isOwnRoom) {
            EXPECT_GE(times.leftAt - times.enteredAt, kWait);
            EXPECT_LT(times.leftAt - times.enteredAt, kWait + kFrames) << "the wait was not started again";
            EXPECT_EQ(RoomsOf(honest).playerId(), 1) << "in a room of its own";
            EXPECT_LE(toStart, times.ownRoomAt - times.enteredAt + kToRace + kFrames);
        } else {
            EXPECT_LT(times.leftAt, 0) << "the honest game stayed, and leads the crafted room";
            EXPECT_GT(times.masterAt, 0);
            EXPECT_LE(toStart, std::max(kWait, times.masterAt - times.enteredAt) + kToRace + kFrames);
        }
        EXPECT_TRUE(RoomsOf(honest).isMasterClient());
        const auto& battle = BattleOf(honest);
        ASSERT_TRUE(honest.until([&] { return battle.IsFinished; }, 40));
        EXPECT_EQ(RidersOf(honest), 10);
        EXPECT_NO_THROW(LeaveBattleWhenItEnds(honest));
    }
}

TEST(HostileRooms, ABattleJoinWithoutAnAnswerLeadsHomeWithItsMessage) {
    Playtest honest;
    honest.waitForRiding();
    RoomsOf(honest).setTransport(std::make_shared<DeafTransport>());
    AskForBattle(honest);
    ASSERT_TRUE(honest.until([&] { return RoomsOf(honest).state() == RoomClient::State::Joining; }, 10));
    ASSERT_TRUE(honest.until([] { return app().scene().name() == "SoloPark"; }, RoomClient::kJoinPatience + 5));
    EXPECT_TRUE(honest.until([&] { return honest.dialog() == tr("flow.forceLeft"); }, 5)) << honest.dialog();
}

/// A battle room with space for one more, made by an honest player.
Playtest& HostBattle(ServedParty& served) {
    for (;;) {
        Playtest& host = served.arrive();
        EnterBattle(host);
        if (RidersOf(host) <= 5) return host;
        served.party.dismiss(host);
    }
}

/// A rider that a crafted client has made in the honest player's battle.
struct ForgedRider {
    ENetPeer* peer;
    int view;
    int playerId;
    int index;
    bool isBot = false;
    std::string userId = kForgersId;
    std::string battleClass = "N";
};

/// Sends the rider's look, and gives its copy on the honest game once it is listed; null when it is not, after
/// `patience` seconds.
Skater* ListForgedRider(Playtest& honest, Intruder& forger, const ForgedRider& forged, float patience = 3) {
    forger.send(forged.peer, Call{forged.view,
                                  "receiveEditSkater",
                                  {std::string("1,7,0,0,0,1,0,2,6,4,0,2,6,0,0,4,0"), std::string("Forger"),
                                   forged.userId, forged.battleClass, forged.index, forged.playerId, forged.isBot}});
    Skater* copy = nullptr;
    honest.until(
        [&] {
            for (const Ref<Skater>& rider : honest.game().service<DB>().Skaters) {
                if (rider && rider->UserName == forged.userId) copy = rider.get();
            }
            return copy != nullptr;
        },
        patience);
    return copy;
}

/// How many warnings name that user id.
class WarningsAbout {
public:
    WarningsAbout(Playtest& honest, std::string userId) : userId_(std::move(userId)) {
        honest.game().log().addReceiver([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Warning && message.find(userId_) != std::string::npos) ++count;
        });
    }
    int count = 0;

private:
    std::string userId_;
};

int RankOf(Playtest& honest, const Skater& copy) {
    auto& battle = *honest.game().scene().findComponent<BattleManager>();
    const auto order = battle.GetRankOrder();
    const auto& riders = honest.game().service<DB>().Skaters;
    const auto place = std::ranges::find_if(order, [&](int index) { return riders[index].get() == &copy; });
    return static_cast<int>(place - order.begin()) + 1;
}

/// The start of a straight run `length` long along +z over level solid ground with nothing above it, nearest the
/// park's centre: whichever battle park the day chose, a crafted rider's made-up flight has open ground under it.
std::optional<Vec3> LevelRun(Playtest& player, float length) {
    constexpr float kReach = 60;
    constexpr float kStep = 2;
    Physics& physics = player.game().service<Physics>();
    const auto groundAt = [&](float x, float z) -> std::optional<float> {
        const auto hit = physics.raycast({x, 50, z}, -kUp);
        if (!hit || !hit->collider || hit->collider->role() != Collider::Role::Solid) return std::nullopt;
        return hit->point.y;
    };
    std::vector<Vec2> starts;
    for (float x = -kReach; x <= kReach; x += kStep) {
        for (float z = -kReach; z <= kReach; z += kStep) starts.push_back({x, z});
    }
    std::ranges::sort(starts, {}, [](Vec2 start) { return std::abs(start.x) + std::abs(start.y); });
    for (const Vec2 start : starts) {
        const auto level = groundAt(start.x, start.y);
        bool flat = level.has_value();
        for (float along = 0; flat && along <= length; along += 0.5f) {
            const auto ground = groundAt(start.x, start.y + along);
            flat = ground && std::abs(*ground - *level) < 0.01f;
        }
        if (flat) return Vec3{start.x, *level, start.y};
    }
    return std::nullopt;
}

TEST(HostileRooms, ATotalWithNoLandingBehindItDropsItsRiderFromTheRanking) {
    ServedParty served;
    Playtest& honest = HostBattle(served);
    Intruder forger("127.0.0.2", served.server.port(), 1);
    forger.pass = served.passFor(kForgersId);
    AlsoAfterFrame(honest, [&] { forger.service(); });
    forger.whileWaiting = [&] { honest.frame(); };
    ENetPeer* peer = forger.connectOne();
    ASSERT_NE(peer, nullptr);
    forger.send(peer, Hello{.gameVersion = kGameVersion, .pass = forger.pass});
    const auto lobby = forger.await<LobbyJoined>(peer);
    ASSERT_TRUE(lobby && !lobby->rooms.empty());
    forger.send(peer, JoinRoom{lobby->rooms.front().name});
    const auto joined = forger.await<RoomJoined>(peer);
    ASSERT_TRUE(joined);

    const int view = joined->playerId * kViewsPerPlayer + 1;
    forger.send(peer, CreateObject{view, ProgressManager::kRiderTemplate, {}});
    Skater* copy = ListForgedRider(honest, forger, {peer, view, joined->playerId, static_cast<int>(RidersOf(honest))});
    ASSERT_NE(copy, nullptr);
    const WarningsAbout warnings(honest, kForgersId);
    // Within the bound of before: 7.8e7 a report, and no more than one a second.
    for (int report = 1; report <= 3; ++report) {
        forger.send(peer, Call{view, "receiveScore", {7.8e7f * static_cast<float>(report)}});
        honest.wait(1);
        EXPECT_EQ(copy->score->TotalScoreBattle, 0) << "the copy showed no landing";
    }
    EXPECT_EQ(warnings.count, 1);
    EXPECT_EQ(RankOf(honest, *copy), static_cast<int>(RidersOf(honest)));
    EXPECT_TRUE(RoomsOf(honest).inRoom());
}

/// Each of the four parks in which battles are held, by the day of the month.
class BattleParks : public testing::TestWithParam<int> {};

TEST_P(BattleParks, AMastersBotsAreRosterAccountsHeldToWhatTheirJumpsScore) {
    ServedParty served(GetParam());
    Playtest& honest = served.arrive();
    DB& db = honest.game().service<DB>();
    db.connect->AutoGetBotPlayers({}, {});
    const std::string stock = db.GetStrBotStock();
    const BotInfo bot = db.BotStock.front();
    // A player who is not in the room, and whose id the server has proved.
    served.passFor(kForgersId);

    Intruder forger("127.0.0.2", served.server.port(), 1);
    forger.pass = served.passFor(kIntrudersId);
    AlsoAfterFrame(honest, [&] { forger.service(); });
    forger.whileWaiting = [&] { honest.frame(); };
    ENetPeer* peer = forger.connectOne();
    ASSERT_NE(peer, nullptr);
    ENetPeer* master = forger.makeRoom(peer, "battle_N_0000000000");
    ASSERT_NE(master, nullptr);
    forger.talkers = {master};
    forger.send(master, SetProperties{{{"BotStock", stock}, {"playerCountIncludeBot", 1}}});
    const int botView = 1;
    forger.send(master, CreateObject{botView, ProgressManager::kRiderTemplate, {}});
    forger.service(0.2);

    EnterBattle(honest);
    ASSERT_FALSE(RoomsOf(honest).isMasterClient());
    EXPECT_EQ(ListForgedRider(honest, forger, {master, botView, 1, 0, true}, 1), nullptr)
        << "a bot does not wear a player's id";
    Skater* copy = ListForgedRider(honest, forger, {master, botView, 1, 0, true, bot.UserName, bot.Class});
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsAi);

    // The master starts the race at once, and its bot jumps with the plain hop that its class holds.
    for (const char* phase : {"prepareBattle", "startBattle"}) {
        forger.send(master, Call{honest.rider().roomView->viewId(), phase});
    }
    ASSERT_TRUE(honest.until([&] { return copy->score->OnBattle; }, 8));
    const auto ground = LevelRun(honest, 30);
    ASSERT_TRUE(ground) << "no level ground for the bot's jump";
    const auto pose = [&](float z, float height) {
        forger.send(master, Poses{{{botView, {*ground + Vec3{0, height, z}, {}}}}});
        honest.wait(0.1f);
    };
    for (int step = 0; step < 10; ++step) pose(static_cast<float>(step), 0);
    forger.send(master, Call{botView, "receiveTrickInfo", {DBTrick::kPlainHop, 20}});
    for (int step = 0; step <= 13; ++step) {
        const float t = static_cast<float>(step) / 10;
        pose(10 + static_cast<float>(step), std::max(6.5f * t - Physics::kGravity * t * t / 2, 0.f));
    }
    for (int step = 0; step < 5; ++step) pose(24 + static_cast<float>(step), 0);

    const WarningsAbout warnings(honest, bot.UserName);
    const auto report = [&](float total, double wait) {
        forger.send(master, Call{botView, "receiveScore", {total}});
        honest.wait(static_cast<float>(wait));
        return copy->score->TotalScoreBattle;
    };
    EXPECT_EQ(report(5, 0.5), 5) << "what a hop scores for a bot of the lowest class is shown";
    EXPECT_EQ(report(5 + 7.8e7f, ScoreBound::kPatience + 0.5), 0) << "what no landing scored is not";
    EXPECT_EQ(report(2 * 7.8e7f, 0.5), 0) << "and the bot counts for nothing from then on";
    EXPECT_EQ(warnings.count, 1);
    EXPECT_EQ(RankOf(honest, *copy), static_cast<int>(RidersOf(honest)));
    EXPECT_TRUE(RoomsOf(honest).inRoom());

    // The rest of the race takes a minute; VELMORA_WHOLE_BATTLES asks for it, and for the results.
    if (!std::getenv("VELMORA_WHOLE_BATTLES")) return;
    const auto& battle = *honest.game().scene().findComponent<BattleManager>();
    ASSERT_TRUE(honest.until([&] { return battle.IsFinished; }, 70));
    EXPECT_EQ(RankOf(honest, *copy), static_cast<int>(RidersOf(honest)));
    EXPECT_NO_THROW(LeaveBattleWhenItEnds(honest));
    EXPECT_EQ(warnings.count, 1);
}

INSTANTIATE_TEST_SUITE_P(HostileRooms, BattleParks, testing::Range(10, 14));

/// A crafted player that makes up its poses as well as its totals, jump after jump: rolling a second, then taking
/// off and flying as `height` and `seconds` say.
struct PoseForgery {
    const char* way;
    std::string address;
    std::string userId;
    int takeOffsPerFlight = 1;
    float height = 20;
    double seconds = 1.3;
    /// One pose at `height` and then the ground again, rather than a rise and a fall.
    bool onePose = false;
    /// Its flights keep to gravity: they count, as an honest rider's would, and it ranks as such a rider would.
    bool keepsToPhysics = false;
};

/// The richest trick, at the most points that the game takes for one.
constexpr int kRichestTrick = 0;
constexpr int kForgedTrickPoints = 1'000'000;
/// Twice the best honest battle on record: nine class-S bots with their tricks at the top.
constexpr float kTwiceTheBestHonestBattle = 511'334;

TEST(HostileRooms, ForgersOfPosesAndTotalsStayWithinTwiceTheBestHonestBattle) {
    const PoseForgery forgeries[] = {
        {"one pose 16,000 m up a jump", "127.0.0.2", std::string(32, 'a'), 1, 16'000, 0.2, true},
        {"20 m flights, 20 take-offs each", "127.0.0.3", std::string(32, 'b'), 20},
        {"20 m flights, one take-off each", "127.0.0.4", std::string(32, 'c')},
        {"20 m flights as long as gravity takes", "127.0.0.5", std::string(32, 'd'), 1, 20, 4.04, false, true},
    };
    ServedParty served;
    Playtest& honest = HostBattle(served);
    const auto run = LevelRun(honest, 24);
    ASSERT_TRUE(run) << "no level ground for the forgers' flights";

    struct Forger {
        Forger(const PoseForgery& way, int port) : forgery(way), client(way.address, port, 1) {}
        const PoseForgery& forgery;
        Intruder client;
        ENetPeer* peer = nullptr;
        int view = 0;
        Skater* copy = nullptr;
        float claimed = 0;
        std::unique_ptr<WarningsAbout> warnings;
    };
    std::vector<std::unique_ptr<Forger>> forgers;
    for (const PoseForgery& forgery : forgeries) {
        auto& forger = *forgers.emplace_back(std::make_unique<Forger>(forgery, served.server.port()));
        forger.client.pass = served.passFor(forgery.userId);
        forger.client.whileWaiting = [&] { honest.frame(); };
        forger.peer = forger.client.connectOne();
        ASSERT_NE(forger.peer, nullptr);
        forger.client.send(forger.peer, Hello{.gameVersion = kGameVersion, .pass = forger.client.pass});
        const auto lobby = forger.client.await<LobbyJoined>(forger.peer);
        ASSERT_TRUE(lobby && !lobby->rooms.empty());
        forger.client.send(forger.peer, JoinRoom{lobby->rooms.front().name});
        const auto joined = forger.client.await<RoomJoined>(forger.peer);
        ASSERT_TRUE(joined);
        forger.view = joined->playerId * kViewsPerPlayer + 1;
        forger.client.send(forger.peer, CreateObject{forger.view, ProgressManager::kRiderTemplate, {}});
        forger.copy = ListForgedRider(
            honest, forger.client,
            {forger.peer, forger.view, joined->playerId, static_cast<int>(RidersOf(honest)), false, forgery.userId});
        ASSERT_NE(forger.copy, nullptr) << forgery.way;
        forger.warnings = std::make_unique<WarningsAbout>(honest, forgery.userId);
    }
    AlsoAfterFrame(honest, [&] {
        for (auto& forger : forgers) forger->client.service();
    });
    auto& battle = *honest.game().scene().findComponent<BattleManager>();
    ASSERT_TRUE(honest.until([&] { return honest.rider().score->OnBattle; }, 30));

    // Ten poses a second over the level run, back and forth at 6 m/s; a landing claims what the forger's own
    // rules make of its take-offs.
    constexpr double kStep = 0.1;
    constexpr int kRollSteps = 10;
    constexpr float kSpeed = 6;
    constexpr float kRunLength = 24;
    const auto start = honest.game().time().real;
    for (int step = 0; !battle.IsFinished && step < 620; ++step) {
        const auto along = std::fmod(kSpeed * static_cast<float>(step * kStep), 2 * kRunLength);
        const Vec3 ground = *run + Vec3{0, 0, kRunLength - std::abs(kRunLength - along)};
        for (auto& forger : forgers) {
            const PoseForgery& forgery = forger->forgery;
            const int inCycle = step % (kRollSteps + static_cast<int>(std::lround(forgery.seconds / kStep)));
            const int inFlight = inCycle - kRollSteps;
            if (inFlight == 0) {
                for (int takeOff = 0; takeOff < forgery.takeOffsPerFlight; ++takeOff) {
                    forger->client.send(forger->peer,
                                        Call{forger->view, "receiveTrickInfo", {kRichestTrick, kForgedTrickPoints}});
                }
            }
            float height = 0;
            if (inFlight > 0) {
                const auto s = static_cast<float>(inFlight * kStep);
                const auto air = static_cast<float>(forgery.seconds);
                height = forgery.onePose ? (inFlight == 1 ? forgery.height : 0)
                                         : 4 * forgery.height * s * (air - s) / (air * air);
            }
            forger->client.send(forger->peer, Poses{{{forger->view, {ground + Vec3{0, height, 0}, {}}}}});
            // The most that the forger can be shown: as much as its flights let it, known to it as well as to us.
            const float allowed = forger->copy->object().get<ScoreWatch>()->bound().allowance();
            if (inCycle == 0 && step > 0 && allowed > forger->claimed) {
                forger->claimed = allowed;
                forger->client.send(forger->peer, Call{forger->view, "receiveScore", {forger->claimed}});
            }
        }
        honest.wait(static_cast<float>(kStep));
    }

    const double raced = honest.game().time().real - start;
    float bestBot = 0;
    for (const Ref<Skater>& rider : honest.game().service<DB>().Skaters) {
        if (rider && rider->IsAi) bestBot = std::max(bestBot, rider->score->TotalScoreBattle);
    }
    std::printf("over %.0f s of the race; the best bot scored %.0f\n", raced, bestBot);
    for (auto& forger : forgers) {
        const ScoreWatch& watch = *forger->copy->object().get<ScoreWatch>();
        std::printf("%s: shown %.0f, ranked %d of %zu%s\n", forger->forgery.way, forger->copy->score->TotalScoreBattle,
                    RankOf(honest, *forger->copy), RidersOf(honest), watch.isForged() ? ", dropped" : "");
        if (forger->forgery.keepsToPhysics) {
            EXPECT_GT(forger->copy->score->TotalScoreBattle, 0) << "a flight that gravity could make counts";
        } else {
            EXPECT_LE(forger->copy->score->TotalScoreBattle, kTwiceTheBestHonestBattle) << forger->forgery.way;
        }
        EXPECT_FALSE(watch.isForged()) << forger->forgery.way << ": it claimed no more than its flights allow";
        EXPECT_EQ(forger->warnings->count, 0) << forger->forgery.way;
    }
    EXPECT_TRUE(RoomsOf(honest).inRoom());
    EXPECT_NO_THROW(LeaveBattleWhenItEnds(honest));
}

TEST(HostileRooms, AMasterThatStallsHandsItsBotsOverAndTheBattleFinishesForBoth) {
    ServedParty served;
    Playtest& guest = served.arrive();
    Playtest& host = HostBattle(served);
    EnterBattle(guest);
    ASSERT_TRUE(RoomsOf(host).isMasterClient());
    // The host's game stops for a while, as on a train, and then goes on.
    const auto stepAll = std::exchange(guest.afterFrame, {});
    guest.wait(static_cast<float>(Hub::kMasterSilence) + 1);
    guest.afterFrame = stepAll;
    guest.wait(0.5f);
    ASSERT_TRUE(RoomsOf(guest).isMasterClient());
    EXPECT_FALSE(RoomsOf(host).isMasterClient());
    for (Playtest* player : {&guest, &host}) player->game().time().scale = 4;

    const auto bots = [](Playtest& player) {
        std::vector<bool> copies;
        for (const Ref<Skater>& rider : player.game().service<DB>().Skaters) {
            if (rider && rider->IsAi) copies.push_back(rider->IsOtherPeer);
        }
        return copies;
    };
    ASSERT_TRUE(guest.until([&] { return BattleOf(guest).IsFinished && BattleOf(host).IsFinished; }, 60));
    // A busy machine may bring the old master the last copy a moment after the results.
    EXPECT_TRUE(guest.until([&] { return RidersOf(host) == 10; }, 5)) << RidersOf(host);
    EXPECT_EQ(RidersOf(guest), 10);
    EXPECT_EQ(bots(guest), std::vector<bool>(bots(guest).size(), false)) << "the new master drives the bots";
    EXPECT_EQ(bots(host), std::vector<bool>(bots(guest).size(), true)) << "and the old one follows them";
}

/// The open-file soft limit raised to the hard one, so that a crowd of thousands of sockets fits in this process.
/// Gives the files that may be open.
rlim_t RaiseFileLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

/// Whether the game is in a room now and has been in it since `watch` began: a room it has not left, as its
/// playerId and its room client tell.
class RoomWatch {
public:
    explicit RoomWatch(Playtest& player) : player_(player), playerId_(RoomsOf(player).playerId()) {}

    void look() {
        if (!RoomsOf(player_).inRoom() || RoomsOf(player_).playerId() != playerId_) stayed_ = false;
    }
    bool stayed() const { return stayed_; }

private:
    Playtest& player_;
    int playerId_;
    bool stayed_ = true;
};

TEST(HostileRooms, AHouseholdRidesItsBattleToResultsBesideACrowdOfProvenPeersAndFreshAddresses) {
    // A socket for each address of the crowd, and what the games, the knockers and the server's children need.
    constexpr int kCrowd = ENET_PROTOCOL_MAXIMUM_PEER_ID - 2;
    constexpr rlim_t kFiles = kCrowd + 1024;
    if (RaiseFileLimit() < kFiles) GTEST_SKIP() << "the hard limit of open files is below " << kFiles;
    ServedParty served;
    std::vector<std::string> passes = PassesOfManyUsers(served.server, kCrowd);

    // Two games of one household, in one battle room.
    Playtest& second = served.arrive();
    Playtest& first = HostBattle(served);
    EnterBattle(second);
    ASSERT_EQ(RoomsOf(second).masterId(), RoomsOf(first).playerId()) << "the two games share a room";

    // Every other place, held by one peer of its own address that said hello with a pass, as in the lobby.
    std::vector<std::unique_ptr<Intruder>> crowd;
    for (int member = 0; member < kCrowd; ++member) {
        auto& intruder = *crowd.emplace_back(std::make_unique<Intruder>(CrowdAddress(member), served.server.port(), 1));
        intruder.passes = {std::move(passes[static_cast<std::size_t>(member)])};
    }
    const auto held = [&] {
        std::size_t greeted = 0;
        for (const auto& intruder : crowd) greeted += intruder->greeted();
        return greeted;
    };
    // Knockers from fresh addresses, one peer each, that dial again once a second.
    constexpr int kKnockers = 64;
    std::vector<std::unique_ptr<Intruder>> knockers;
    for (int member = 0; member < kKnockers; ++member) {
        knockers.push_back(std::make_unique<Intruder>(CrowdAddress(kCrowd + member), served.server.port(), 1));
    }
    bool isKnocking = false;
    auto nextKnock = Clock::now();
    AlsoAfterFrame(first, [&] {
        for (auto& intruder : crowd) intruder->service();
        for (auto& knocker : knockers) knocker->service();
        if (!isKnocking || Clock::now() < nextKnock) return;
        nextKnock = Clock::now() + std::chrono::seconds(1);
        for (auto& knocker : knockers) {
            if (knocker->connected().empty()) knocker->dial(1);
        }
    });
    RoomWatch firstStays(first);
    RoomWatch secondStays(second);
    AlsoAfterFrame(first, [&] {
        firstStays.look();
        secondStays.look();
    });

    // So many at a time that no more wait to say hello than the server keeps.
    constexpr int kWave = 500;
    for (int from = 0; from < kCrowd; from += kWave) {
        const int to = std::min(kCrowd, from + kWave);
        for (int member = from; member < to; ++member) crowd[static_cast<std::size_t>(member)]->dial(1);
        ASSERT_TRUE(first.until([&] { return held() == static_cast<std::size_t>(to); }, 20)) << held();
    }
    isKnocking = true;
    first.wait(6);
    int knockersIn = 0;
    for (const auto& knocker : knockers) knockersIn += knocker->connectsSeen();

    // A third game of the household asks for a park's room: there is no place, and it says so.
    Playtest& third = served.arrive();
    DB& db = third.game().service<DB>();
    db.IsAllowMO = DB::kMultiplayerAllowed;
    db.CurrentParkOwnerName = kOwner;
    db.dbJib.JsonParkOther = R"({"idmg": 2, "parkInfo": []})";
    third.hub().GoOtherPark(kOtherParkId, false);
    const bool isTold = third.until([&] { return third.dialog() == tr("room.singleMode"); }, 20);
    EXPECT_TRUE(isTold) << third.dialog();
    EXPECT_FALSE(RoomsOf(third).inRoom());
    if (const char* folder = std::getenv("VELMORA_SHOTS")) third.shot(std::string(folder) + "/rooms_full.png");
    if (isTold) third.tap("btnOk");

    // A game that was turned out has left the battle's scene.
    const auto areBothDone = [&] {
        return !secondStays.stayed() || (BattleOf(first).IsFinished && BattleOf(second).IsFinished);
    };
    ASSERT_TRUE(first.until(areBothDone, 150));
    std::printf(
        "%zu addresses held one proven peer each; %d fresh addresses knocking got %d places; a third game of the "
        "household was told so; the household's two games stayed in their battle to its results: %s and %s\n",
        held(), kKnockers, knockersIn, firstStays.stayed() ? "yes" : "no", secondStays.stayed() ? "yes" : "no");
    EXPECT_EQ(held(), static_cast<std::size_t>(kCrowd)) << "the crowd held every other place";
    EXPECT_EQ(knockersIn, 0) << "nobody may make way for them";
    EXPECT_TRUE(firstStays.stayed());
    ASSERT_TRUE(secondStays.stayed()) << "the household's second game was not turned out";
    EXPECT_EQ(RidersOf(first), RidersOf(second));
    EXPECT_NO_THROW(LeaveBattleWhenItEnds(second));
    EXPECT_EQ(second.dialog(), "") << "the battle ended as battles do";
}

}  // namespace
}  // namespace velmora
