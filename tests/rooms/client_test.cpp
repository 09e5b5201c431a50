/*
 * Plays whole test games against each other in one room, once through an in-process transport and
 * once over UDP, and compares what they heard and see. A Player steers itself from its callbacks:
 * the room list makes it create or join the room, and joining makes it spawn its Puppet. Games
 * advance only while until() runs frames. Players arrive one by one, which fixes their numbers and
 * so the object ids that the tests name.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/rooms/local_transport.h"
#include "platform/rooms/network_transport.h"
#include "platform/rooms/room_client.h"
#include "platform/rooms/room_server.h"
#include "platform/rooms/room_view.h"
#include "support/test_app.h"

namespace velmora {
namespace {

/// A game that joins the one room there is, or makes it, and writes down what it hears.
struct Player final : RoomListener {
    explicit Player(std::shared_ptr<rooms::Transport> transport) {
        // Both names build the same object, but only Puppet is shared below, so a Secret made by
        // one player gets no view at the others.
        for (const char* path : {"Puppet", "Secret"}) {
            game.resources().add(path, Template{[this](GameObject& object) { buildPuppet(object); }});
        }
        client.setTransport(std::move(transport));
        client.setListener(this);
        client.shareTemplate("Puppet");
        client.connect("1");
    }

    void buildPuppet(GameObject& object) {
        auto& view = object.add<RoomView>();
        view.onCreated = [this, &view] { views[view.viewId()] = view; };
        view.writePose = [&object] { return RoomPose{object.transform().position()}; };
        view.readPose = [&object](const RoomPose& pose) { object.transform().setPosition(pose.position); };
        view.receive<std::string, int>("say", RoomView::From::Owner,
                                       [this](const std::string& text, int n) { note(text + std::to_string(n)); });
        view.receive<>("start", RoomView::From::Master, [this] { note("start"); });
    }

    void onRoomList(const std::vector<RoomListing>& list) override {
        list.empty() ? client.createRoom("room", 5) : client.joinRoom("room");
    }
    void onJoinedRoom() override { client.instantiate("Puppet"); }
    // Another player may have made the room since the list came; the loser of that race joins it
    // instead.
    void onCreateRoomFailed() override { client.joinRoom("room"); }
    void onJoinRoomFailed() override { note("refused"); }
    void onConnectFailed() override { note("unreachable"); }
    void onDisconnected() override { note("lost"); }
    void onPlayerLeft(int playerId) override { note("left" + std::to_string(playerId)); }
    void onMasterChanged() override { note("master"); }
    void note(const std::string& event) { heard += event + ' '; }

    // heard and views stand before game, so they are destroyed after it and callbacks during its
    // teardown still find them.
    std::string heard;
    std::map<int, Ref<RoomView>> views;
    TestApp game;
    RoomClient& client = game.service<RoomClient>();
};

/// Runs over the in-process transport (false) and over UDP (true).
class Rooms : public testing::TestWithParam<bool> {
protected:
    Player& arrive() {
        Player& player = *players.emplace_back(std::make_unique<Player>(transport));
        EXPECT_TRUE(until([&] { return player.client.inRoom(); }));
        return player;
    }

    // Stops as soon as the condition holds, or gives up after 5000 frames. The sleep gives a real
    // server time to answer; in process no such wait is needed.
    bool until(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 5000 && !condition(); ++frame) {
            for (const auto& player : players) player->game.runFrame();
            if (server) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    // Member order matters: transport reads the port, which the system picks because 0 is asked
    // for, and players are destroyed first, while their transport still stands.
    std::unique_ptr<rooms::RoomServer> server =
        GetParam() ? std::make_unique<rooms::RoomServer>("127.0.0.1", 0) : nullptr;
    std::shared_ptr<rooms::LocalTransport> local = std::make_shared<rooms::LocalTransport>(0.1);
    std::shared_ptr<rooms::Transport> transport =
        server
            ? std::shared_ptr<rooms::Transport>(std::make_shared<rooms::NetworkTransport>("127.0.0.1", server->port()))
            : local;
    std::vector<std::unique_ptr<Player>> players;
};

TEST_P(Rooms, ALateJoinerFindsTheRoomAndInheritsItsObjects) {
    Player& first = arrive();
    first.client.setProperty("stock", std::string(4000, 'x'));
    first.client.instantiateRoomObject("Puppet", {{1, 2, 3}});
    first.client.instantiateRoomObject("Secret");
    Player& second = arrive();
    Player& third = arrive();
    // Room object 1 and the puppets 1001, 2001 and 3001 make four; the Secret, room object 2, is
    // not among them.
    ASSERT_TRUE(until([&] { return second.views.size() == 4; }));
    EXPECT_EQ(*third.client.property("stock"), RoomValue(std::string(4000, 'x')));
    EXPECT_EQ(third.views.at(1)->transform().position(), (Vec3{1, 2, 3}));
    EXPECT_FALSE(third.views.contains(2));

    first.client.disconnect();
    EXPECT_TRUE(first.client.isIdle());
    ASSERT_TRUE(until([&] { return third.heard == "master left1 " && second.client.isMasterClient(); }));
    // The map entry stays, but its Ref is empty once the leaver's puppet is gone. Room object 1
    // lives on and follows the new master.
    EXPECT_FALSE(third.views.at(1001));
    second.views.at(1)->transform().setPosition({7, 8, 9});
    EXPECT_TRUE(until([&] { return third.views.at(1)->transform().position() == Vec3{7, 8, 9}; }));
    EXPECT_EQ(first.heard, "");
}

TEST_P(Rooms, CallsArriveInOrderAndOnlyFromTheRightSenderWithTheRightTypes) {
    Player& master = arrive();
    Player& guest = arrive();
    Player& witness = arrive();
    RoomView& own = *guest.views.at(2001);
    own.call("say", std::string("a"), 1);
    guest.views.at(1001)->call("say", std::string("forged"), 0);
    own.call("start");
    own.call("say", 2, std::string("swapped"));
    own.call("say", std::string("short"));
    own.call("unknown");
    // Calls keep their order, so once this last one is heard, the bad ones before it were ignored
    // and are not merely late.
    own.call("say", std::string("b"), -2);
    ASSERT_TRUE(until([&] { return witness.heard == "a1 b-2 " && master.heard == "a1 b-2 "; })) << witness.heard;
    master.views.at(2001)->call("start");
    EXPECT_TRUE(until([&] { return guest.heard == "start "; }));
}

TEST_P(Rooms, LeavingLeadsToTheLobbyAndTheEndOfTheHubIsReported) {
    arrive();
    Player& guest = arrive();
    guest.client.leaveRoom();
    // The lobby's list still shows the master's room, so the guest rejoins by itself. It becomes
    // player 3, since its old number 2 is not given out again.
    ASSERT_TRUE(until([&] { return guest.client.playerId() == 3; }));

    // Over UDP this ends the server; in process server is already null and dropAll() cuts the
    // connections.
    server.reset();
    local->dropAll();
    EXPECT_TRUE(until([&] { return guest.heard == "lost " && guest.client.isIdle(); }));
    guest.views.at(3001)->call("say", std::string("to nobody"), 0);
    guest.client.destroyObjects();
    EXPECT_TRUE(guest.game.scene().roots().empty());
}

INSTANTIATE_TEST_SUITE_P(Transports, Rooms, testing::Bool());

TEST(RoomServer, CutsOffAnOversizedPacketAndRefusesATakenPort) {
    const rooms::RoomServer server("127.0.0.1", 0);
    EXPECT_THROW(rooms::RoomServer("127.0.0.1", server.port()), std::runtime_error);
    const auto connection = rooms::NetworkTransport("127.0.0.1", server.port()).connect();
    connection->send(rooms::Packet(20000), rooms::Delivery::Reliable);
    for (int i = 0; i < 3000 && !connection->isLost(); ++i) {
        // The connection makes progress only when updated, so the loss is polled for, over at
        // least three seconds.
        connection->update(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(connection->isLost());
}

}  // namespace
}  // namespace velmora
