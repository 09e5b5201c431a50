/*
 * Lets several players ride in another owner's park and checks what each sees of the others:
 * outfits, movement, falls, chat bubbles and who is left when somebody goes. Each game keeps its
 * own list of riders, with its player at place 0 and copies of the others behind. A test acts in
 * one game and reads the effect in another, after a wait that lets the message cross. Visit comes
 * first for each player, as it brings them into the shared room.
 */
#include <gtest/gtest.h>

#include "battle/ui_player_bar.h"
#include "flow/progress_manager.h"
#include "flow/ui_controller.h"
#include "flow/ui_skate.h"
#include "platform/rooms/room_client.h"
#include "platform/rooms/room_view.h"
#include "platform/ui/label.h"
#include "playtest/party.h"
#include "rider/skater.h"
#include "rider/skater_state.h"
#include "state/db.h"
#include "support/child_process.h"

namespace velmora {
namespace {

constexpr const char* kNewOutfit = "1,7,0,0,0,1,0,2,6,4,0,2,6,0,0,4,0";

std::size_t RidersOf(Playtest& player) {
    return player.game().service<DB>().Skaters.size();
}

/// The only other rider that the player sees.
Skater& CopyOn(Playtest& player) {
    // Throws when the player is alone.
    return *player.game().service<DB>().Skaters.at(1);
}

// Fills in the state of a visit by hand, with the same owner and park for everybody, so that all
// visitors meet in one room. It returns only when the player is in that room and has a rider to
// steer.
Playtest& Visit(Playtest& player) {
    DB& db = player.game().service<DB>();
    db.IsAllowMO = 1;
    db.CurrentParkOwnerName = std::string(32, 'p');
    db.dbJib.JsonParkOther = R"({"idmg": 2, "parkInfo": []})";
    player.hub().GoOtherPark(kOtherParkId, false);
    EXPECT_TRUE(player.until([] { return app().service<RoomClient>().inRoom(); }, 5));
    player.waitForRiding();
    return player;
}

void Say(Playtest& player, const std::string& message) {
    player.tap("btnChat");
    player.type(message);
    player.tap("btnSend");
    // Longer than the 0.1 second delay of the parties here, so the others' bubbles can be read
    // right after the call.
    player.wait(0.3f);
}

void ChangeOutfit(Playtest& player) {
    // SendWear takes no argument, so the outfit has to be in the state before it is called.
    player.game().service<DB>().StrWear = kNewOutfit;
    player.rider().SendWear();
}

/// What the bar of that place shows; "-" without a bubble.
std::string Bubble(Playtest& player, std::size_t place) {
    const UIPlayerBar& bar = *player.rider().skeui->uiPlayerBars.at(place);
    return bar.goBarChat->activeInHierarchy() ? bar.txChat->text() : "-";
}

TEST(FreeRide, PlayersSeeEachOtherOverTheRealServerUntilItStops) {
    const TempDir folder;
    // Declared after the folder, so the server is gone before its folder is.
    ServerProcess server(folder.path());
    Party party;
    Playtest& first = party.arrive({.launch = {.server = server.url()}});
    Playtest& second = party.arrive({.launch = {.server = server.url()}});
    Visit(first);
    Visit(second);
    ASSERT_EQ(RidersOf(first) + RidersOf(second), 4);

    ChangeOutfit(first);
    Say(first, "hello");
    EXPECT_TRUE(second.until([&] { return Bubble(second, 1) == "hello"; }, 2));
    // The outfit was sent before the chat, so it needs no wait of its own: once the bubble shows,
    // it has arrived.
    EXPECT_EQ(CopyOn(second).UserWear, kNewOutfit);

    const Vec3 start = first.rider().Tra->position();
    first.stick(Playtest::Stick::Push, {0, 1});
    EXPECT_TRUE(second.until([&] { return distance(CopyOn(second).Tra->position(), start) > 3; }, 3));
    first.rider().fallOver();
    EXPECT_TRUE(second.until([&] { return CopyOn(second).skst->state == SkaterState::State::FALLOVER; }, 1));

    server.stop(SIGTERM);
    for (Playtest* player : {&first, &second}) {
        EXPECT_TRUE(player->until([&] { return RidersOf(*player) == 1; }, 10));
        EXPECT_TRUE(player->rider().isPlayer());
    }
}

TEST(FreeRide, ChatIsFilteredBothWaysAndShownUnderItsSender) {
    Party party(0.1);
    Playtest& speaker = Visit(party.arrive());
    EXPECT_TRUE(speaker.rider().skeui->ccon->activeSelf());
    Playtest& listener = Visit(party.arrive());

    Say(speaker, "こんにちは 360");
    EXPECT_EQ(Bubble(speaker, 0), "こんにちは 360");
    EXPECT_EQ(Bubble(listener, 1), "こんにちは 360");
    listener.tap("btnChat");
    listener.wait(6);
    EXPECT_EQ(Bubble(speaker, 0), "-");
    // The listener's chat input has been open for these six seconds and keeps the bubble, while
    // the speaker's own has gone.
    EXPECT_EQ(Bubble(listener, 1), "こんにちは 360");
    listener.tap("btnInputClose");

    const std::string listenerId = listener.rider().UserName;
    // Called directly, this text misses the speaker's filter, so the listener's own must blank it.
    // It also names the listener as its author, yet it has to appear at the place of the rider
    // that sent it.
    speaker.rider().roomView->call("receiveChat", listenerId, std::string("I am an idiot"));
    listener.wait(0.3f);
    EXPECT_EQ(Bubble(listener, 0), "-");
    EXPECT_EQ(Bubble(listener, 1), " ");

    for (const char* refused : {"call 5551", "idiot", "moron", "loser"}) {
        Say(speaker, refused);
        speaker.tap("btnOk");
    }
    EXPECT_EQ(Bubble(listener, 1), " ");
    // Four refused messages in a row have closed the chat, so the button now brings only this
    // notice.
    speaker.run("tap btnChat\n expect /dialog == \"Chat restricted.\"");
}

TEST(FreeRide, WhoLeavesForTheLobbyKeepsARiderAndTheOthersCloseRanks) {
    Party party(0.1);
    Playtest& first = Visit(party.arrive());
    Playtest& second = Visit(party.arrive());
    Playtest& third = Visit(party.arrive());
    ASSERT_EQ(RidersOf(third), 3);

    first.hub().progressManager->ToLobbyOnOthreParks(true);
    first.wait(1);
    EXPECT_EQ(RidersOf(first), 1);
    EXPECT_TRUE(first.rider().isPlayer());
    ASSERT_EQ(RidersOf(third), 2);

    ChangeOutfit(second);
    third.wait(0.3f);
    // With the first player gone, place 1 belongs to the second, and its messages must still reach
    // that copy.
    EXPECT_EQ(CopyOn(third).UserWear, kNewOutfit);
}

}  // namespace
}  // namespace velmora
