/*
 * Drives the hub directly, without sockets or waiting: requests pass through the real encoding,
 * and the time is an argument. The fixture is the hub's outlet, so events sent are decoded into a
 * list for each peer, and peers cut off land in a set. A peer connects, says Hello and then
 * creates or joins a room, after which the tests look at its latest event, the dropped set and the
 * room count. A derived fixture adds a second hub that checks passes and reports to the same
 * outlet.
 */
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "platform/math/random.h"
#include "platform/rooms/room_hub.h"

namespace velmora::rooms {
namespace {

class HubTest : public testing::Test, public Hub::Outlet {
protected:
    void send(PeerId peer, const Packet& packet, Delivery /*delivery*/) override {
        // An event that does not decode makes value() throw, so each test also checks that what
        // the hub sends is well formed.
        heard[peer].push_back(DecodeEvent(packet).value());
    }
    void drop(PeerId peer) override { dropped.insert(peer); }

    void say(PeerId peer, const Request& request, double now = 0) { hub.receive(peer, EncodeRequest(request), now); }

    void arrive(PeerId peer, const Request& entry, const std::string& version = "1") {
        hub.connect(peer);
        say(peer, Hello{.gameVersion = version});
        say(peer, entry);
    }

    // Gives null unless the peer's newest event is a Message; an older one does not count. The
    // lookup creates an empty entry for an unknown peer, so calling this before a check of
    // heard.empty() would spoil it. The pointer goes stale when the peer hears more.
    template <class Message>
    const Message* last(PeerId peer) {
        return heard[peer].empty() ? nullptr : std::get_if<Message>(&heard[peer].back());
    }

    Hub hub{*this};
    std::map<PeerId, std::vector<Event>> heard;
    std::set<PeerId> dropped;
};

TEST_F(HubTest, RefusesFullClosedForeignAndDuplicateRooms) {
    arrive(1, CreateRoom{"pair", 2});
    // Rooms are kept apart by game version: this peer neither sees "pair" nor can join it by name.
    arrive(2, JoinRoom{"pair"}, "another version");
    EXPECT_TRUE(std::get<LobbyJoined>(heard[2][0]).rooms.empty());
    EXPECT_TRUE(last<JoinFailed>(2));
    arrive(3, CreateRoom{"pair", 5});
    EXPECT_TRUE(last<CreateFailed>(3));
    arrive(4, JoinRoom{"pair"});
    EXPECT_TRUE(last<RoomJoined>(4));
    arrive(5, JoinRoom{"pair"});
    EXPECT_TRUE(last<JoinFailed>(5));

    say(1, CloseRoom{});
    // Leaving frees a place in the room of two, so the next refusal can only come from its being
    // closed.
    say(4, LeaveRoom{});
    ASSERT_TRUE(last<LobbyJoined>(4));
    EXPECT_FALSE(last<LobbyJoined>(4)->rooms.at(0).isOpen);
    say(4, JoinRoom{"pair"});
    EXPECT_TRUE(last<JoinFailed>(4));
    hub.disconnect(1);
    EXPECT_EQ(hub.roomCount(), 0);
}

TEST_F(HubTest, IgnoresWhatTheSenderHasNoRightTo) {
    arrive(1, CreateRoom{"room", 5});
    say(1, CreateObject{1, "bot"});
    say(1, CreateObject{1001, "rider"});
    arrive(2, JoinRoom{"room"});
    // Leaving without being in a room changes nothing, so peer 9 simply stays in the lobby.
    arrive(9, LeaveRoom{});
    heard.clear();

    // Properties, closing and room objects such as 2 belong to the master, 1002 lies in player 1's
    // range, both poses move player 1's objects, and object 77 does not exist. Peer 2 is a mere
    // guest here and peer 9 has no room at all.
    const Request usurpations[] = {SetProperties{{{"count", 3}}}, CloseRoom{},          CreateObject{2, "bot"},
                                   CreateObject{1002, "rider"},   Poses{{{1}, {1001}}}, Call{77, "nobody"}};
    for (const Request& request : usurpations) {
        say(2, request);
        say(9, request);
    }
    say(9, Call{1001, "from the lobby"});
    EXPECT_TRUE(heard.empty());

    arrive(3, JoinRoom{"room"});
    ASSERT_TRUE(last<RoomJoined>(3));
    EXPECT_EQ(last<RoomJoined>(3)->objects.size(), 2);
    EXPECT_TRUE(last<RoomJoined>(3)->properties.empty());
}

TEST_F(HubTest, CutsOffBadPacketsAndDisturbsNoOtherRoom) {
    arrive(1, CreateRoom{"calm", 5});
    arrive(2, JoinRoom{"calm"});
    heard.clear();

    Packet trailing = EncodeRequest(LeaveRoom{});
    trailing.push_back(0);
    Packet truncated = EncodeRequest(JoinRoom{"calm"});
    truncated.pop_back();
    // Besides broken framing, these hold values that encode well but are refused: NaN, a string
    // that is not valid UTF-8, one that is too long, and a property whose value alone fills the
    // size limit, so that the whole packet exceeds it.
    const Packet cases[] = {
        {},
        {200, 1},
        {8, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
        trailing,
        truncated,
        EncodeRequest(Hello{kProtocol + 1, "1"}),
        EncodeRequest(CreateRoom{"huge", 1000}),
        EncodeRequest(CreateObject{-5, "rider"}),
        EncodeRequest(Call{1, "call", {std::nanf("")}}),
        EncodeRequest(Call{1, "call", {std::string("\xC3(")}}),
        EncodeRequest(Call{1, "call", {std::string(600, 'x')}}),
        EncodeRequest(SetProperties{{{"key", std::string(Hub::kMaxRequestBytes, 'x')}}}),
    };
    for (const Packet& packet : cases) {
        arrive(3, CreateRoom{"rowdy", 5});
        hub.receive(3, packet, 0);
        // Erasing both checks the drop and resets it for the next case; the printed number is the
        // index in cases. The hub must clear the peer away by itself, as disconnect() is not
        // called: only "calm" is left.
        EXPECT_EQ(dropped.erase(3), 1) << &packet - cases;
        EXPECT_EQ(hub.roomCount(), 1);
    }
    EXPECT_TRUE(dropped.empty() && heard[1].empty() && heard[2].empty());
}

TEST_F(HubTest, CutsOffAFloodButNotABusyMaster) {
    arrive(1, CreateRoom{"busy", 5});
    arrive(2, CreateRoom{"flooded", 5});
    // Both send 5000 calls, so only the rate differs: 120 a second against 1000. At i = 1200 peer
    // 1 speaks at 10 s and peer 2 at 1.2 s, so each has to be measured by its own times.
    for (int i = 0; i < 5000; ++i) {
        say(1, Call{1, "receiveAnimation"}, i / 120.0);
        say(2, Call{1, "receiveAnimation"}, i / 1000.0);
    }
    EXPECT_EQ(dropped, std::set{2});
}

TEST_F(HubTest, SurvivesDamagedTraffic) {
    const Request sound[] = {CreateRoom{"a", 3},
                             JoinRoom{"a"},
                             LeaveRoom{},
                             SetProperties{{{"k", kUp}}},
                             CreateObject{1001, "p"},
                             CreateObject{1, "p"},
                             Poses{{{1}, {1001}, {2001}}},
                             Call{1001, "c", {1, 2.0f, true}}};
    // A fixed seed makes a failure repeatable.
    Random random(7);
    for (int i = 0; i < 20000; ++i) {
        const PeerId peer = random.integer(1, 4);
        // Connects a peer when it is first picked and again after each drop.
        if (!heard.contains(peer) || dropped.erase(peer) > 0) arrive(peer, JoinRoom{"a"});
        Packet packet = EncodeRequest(random.pick(sound));
        if (random.chance(0.3f)) packet[random.bits() % packet.size()] = static_cast<std::uint8_t>(random.bits());
        // One packet for each second of hub time keeps the flood limit out of play.
        hub.receive(peer, packet, i);
    }
    for (PeerId peer = 1; peer <= 4; ++peer) hub.disconnect(peer);
    EXPECT_EQ(hub.roomCount(), 0);
}

/// A hub whose passes are the user ids that they prove.
class ProvingHubTest : public HubTest {
protected:
    void enter(PeerId peer, const std::string& userId, const Request& entry, double now) {
        proving.connect(peer);
        proving.receive(peer, EncodeRequest(Hello{.gameVersion = "1", .pass = userId}), now);
        proving.receive(peer, EncodeRequest(entry), now);
    }
    void speak(PeerId peer, double now) { proving.receive(peer, EncodeRequest(WantRooms{}), now); }

    // Shares heard and dropped with hub, so a test that uses both hubs needs different peer ids
    // for each.
    Hub proving{*this, [](const std::string& pass) { return std::optional(pass); }};
};

TEST_F(ProvingHubTest, ListsFirstTheRoomsThatProvenPlayersHoldAndWhoseMasterSpeaks) {
    enter(1, "ann", CreateRoom{"free_x_1", 5}, 0);
    enter(2, "ben", JoinRoom{"free_x_1"}, 0);
    enter(3, "cat", CreateRoom{"free_x_0", 5}, 0);
    enter(4, "dan", CreateRoom{"free_x_2", 5}, 0);
    enter(5, "eve", CreateRoom{"aaa", 5}, 0);
    enter(6, "fay", CreateRoom{"free_x_3", 1}, 0);
    // Dan, peer 4, is left out: at 5 he has been silent for 5 s, the other masters for 0.5 s. He
    // is alone, so there is nobody to take over yet.
    for (const PeerId peer : {1, 3, 5, 6}) speak(peer, 4.5);
    proving.handOverFromSilentMasters(5);

    proving.connect(9);
    // Said before Hello, because the answer to Hello already carries the sorted list.
    proving.receive(9, EncodeRequest(WantRooms{"free_x"}), 5);
    proving.receive(9, EncodeRequest(Hello{.gameVersion = "1", .pass = "hal"}), 5);
    std::vector<std::string> names;
    for (const RoomListing& room : last<LobbyJoined>(9)->rooms) names.push_back(room.name + (room.isOpen ? "" : "!"));
    // Wanted; with space; a master that proved its id and speaks; more proven players; older. A room whose master is
    // silent shows closed.
    EXPECT_EQ(names, (std::vector<std::string>{"free_x_1", "free_x_0", "free_x_2!", "free_x_3", "aaa"}));

    // Dan has been silent since he made his room, and Gus, who joins it, takes it over.
    enter(7, "gus", JoinRoom{"free_x_2"}, 5.2);
    proving.handOverFromSilentMasters(5.3);
    ASSERT_TRUE(last<MasterChanged>(4) && last<MasterChanged>(7));
    // This is Gus's number within the room, not his peer id 7.
    EXPECT_EQ(last<MasterChanged>(7)->masterId, 2);
    EXPECT_FALSE(last<MasterChanged>(1)) << "Ann speaks";
    proving.receive(4, EncodeRequest(SetProperties{{{"count", 1}}}), 6);
    EXPECT_FALSE(last<SetProperties>(7)) << "Dan is master no more";

    // A user id has one connection: Cat's newest, which has left her room behind.
    enter(8, "cat", CreateRoom{"free_x_4", 5}, 6);
    EXPECT_TRUE(dropped.contains(3));
    // Cat's old room ended with her old connection and her new one replaces it, so the count is
    // still five.
    EXPECT_EQ(proving.roomCount(), 5);
}

TEST_F(ProvingHubTest, TellsWhichPlayersOthersWouldSeeVanish) {
    enter(1, "ann", CreateRoom{"free_x_1", 5}, 0);
    proving.connect(2);
    proving.receive(2, EncodeRequest(Hello{.gameVersion = "1", .pass = "ben"}), 0);
    EXPECT_FALSE(proving.playsWithOthers(1)) << "alone in a room";
    EXPECT_FALSE(proving.playsWithOthers(2)) << "in the lobby";
    EXPECT_FALSE(proving.playsWithOthers(3)) << "unknown";
    proving.receive(2, EncodeRequest(JoinRoom{"free_x_1"}), 0);
    EXPECT_TRUE(proving.playsWithOthers(1));
    EXPECT_TRUE(proving.playsWithOthers(2));
    proving.receive(2, EncodeRequest(LeaveRoom{}), 0);
    EXPECT_FALSE(proving.playsWithOthers(1));

    // Without an admission nobody is proven, and every other player counts.
    arrive(4, CreateRoom{"free_y", 5});
    arrive(5, JoinRoom{"free_y"});
    EXPECT_TRUE(hub.playsWithOthers(4));
}

TEST(RoomProtocol, KeepsPosesToTheirStatedPrecision) {
    Random random(3);
    for (int i = 0; i < 200; ++i) {
        const auto any = [&](float limit) {
            return Vec3{random.real(-limit, limit), random.real(-limit, limit), random.real(-limit, limit)};
        };
        const RoomPose sent{any(2000), Quat::euler(any(180))};
        const RoomPose got = std::get<Poses>(*DecodeEvent(EncodeEvent(Poses{{{1, sent}}}))).poses[0].pose;
        // The encoding may round, so the pose is held to limits and not to equality.
        EXPECT_LT(distance(got.position, sent.position), 0.002);
        EXPECT_LT(angleBetween(got.rotation, sent.rotation), 0.25);
    }
}

}  // namespace
}  // namespace velmora::rooms
