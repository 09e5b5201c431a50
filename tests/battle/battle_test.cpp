/*
 * Plays whole battles from the menu to the result list and back to the solo park: alone, in a
 * party, and in rooms that fail. Small helpers fetch the battle, the room client and the state out
 * of one player's own game, so that a test can compare what different players hold. Time moves
 * through until and wait, and the outcome is read from the result rows, the state and the open
 * dialog. In the party tests the order matters: the guests arrive, the host opens its room, and
 * then the guests enter one by one.
 */
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/battle_manager.h"
#include "battle/time_manager.h"
#include "battle/ui_battle.h"
#include "battle/ui_rank.h"
#include "flow/ui_controller.h"
#include "platform/device/device.h"
#include "platform/render/texture.h"
#include "platform/rooms/network_transport.h"
#include "platform/rooms/room_client.h"
#include "platform/rooms/room_view.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "playtest/party.h"
#include "rider/skater.h"
#include "rider/skater_score.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr double kLatency = 0.12;
constexpr const char* kForcedOut = "Exited battle due to an error.";

BattleManager& BattleOf(Playtest& player) {
    return player.game().scene().find("Attach")->require<BattleManager>();
}

RoomClient& RoomsOf(Playtest& player) {
    return player.game().service<RoomClient>();
}

DB& StateOf(Playtest& player) {
    return player.game().service<DB>();
}

// The screen is looked up once, before the waiting starts, so the battle must have been entered
// already. The answer is false if the list has not come up within 140 seconds.
bool RunsToResults(Playtest& player) {
    const UIBattle& screen = *BattleOf(player).uiBattle;
    return player.until([&] { return screen.goRankListR->activeSelf(); }, 140);
}

// The scene's name alone is not enough: the tests go on to use the player's rider, so the list of
// skaters must be filled too.
bool ComesHome(Playtest& player) {
    return player.until([] { return app().scene().name() == "SoloPark" && !DB::instance().Skaters.empty(); }, 10);
}

// Sums all riders in this player's list, bots and copies of other players included, so it tells
// how this one game sees the battle.
float TotalScore(Playtest& player) {
    float total = 0;
    for (const Ref<Skater>& rider : StateOf(player).Skaters) total += rider->score->TotalScoreBattle;
    return total;
}

/// "name score" for each row of the result list.
std::vector<std::string> ResultsOf(Playtest& player) {
    const UIBattle& screen = *BattleOf(player).uiBattle;
    std::vector<std::string> rows;
    // Stops at the first hidden row, so the size of the returned list is also the number of riders
    // that are shown.
    for (std::size_t row = 0; row < screen.goResultRows.size() && screen.goResultRows[row]->activeSelf(); ++row) {
        rows.push_back(screen.txNamesR[row]->text() + ' ' + screen.txScoresR[row]->text());
    }
    return rows;
}

/// Everybody is in the menu's reach before the host makes the room, so that all get in before the bots fill it.
std::vector<Playtest*> Gather(Party& party, int guests) {
    // Place 0 is held open for the host, which arrives last; the guests follow in the order in
    // which they enter. With 4 guests the list holds five pointers. The party owns the players, so
    // a pointer must not be used once its player is dismissed.
    std::vector<Playtest*> players{nullptr};
    for (int i = 0; i < guests; ++i) players.push_back(&party.arrive());
    players[0] = &party.hostBattle();
    for (int i = 1; i <= guests; ++i) EnterBattle(*players[i]);
    return players;
}

TEST(Battle, AloneAndOfflineRunsFromTheMenuToASavedResult) {
    // The device reports no network from the start, so the battle has to be filled with bots
    // alone.
    Playtest player({.prepare = [](Application& game) { game.service<Device>().isReachable = [] { return false; }; }});
    player.waitForRiding();
    const int exBefore = StateOf(player).CurrentEx;
    std::vector<std::string> logged;
    player.game().log().addReceiver(
        [&logged](const std::string& message, const std::string&, LogType) { logged.push_back(message); });
    EnterBattle(player);
    player.run("until /dialog != null 3\n tap btnOk");
    ASSERT_TRUE(player.until([&] { return BattleOf(player).timeManager->IsOnBattle(); }, 70));
    ASSERT_TRUE(player.hub().uiRank);
    EXPECT_FALSE(player.hub().uiRank->object().activeSelf());
    // Large enough to put the player first, which the saved history further down relies on. The
    // list shows 99998.5 as 99998.
    player.rider().score->TotalScoreBattle = 99998.5f;
    ASSERT_TRUE(RunsToResults(player));

    const std::vector<std::string> results = ResultsOf(player);
    ASSERT_EQ(results.size(), 10);
    EXPECT_EQ(results[0], StateOf(player).UserDisplayName + " 99998");
    // The rows run from the best to the worst and the player holds the first, so a sixth row above
    // zero means that at least five bots scored.
    EXPECT_FALSE(results[5].ends_with(" 0"));
    // The prizes of a first battle, the preparation and the results.
    for (const char* line : {"100 / 10", "prepareBattle", "ShowResult: 10 riders"}) {
        EXPECT_EQ(std::ranges::count(logged, line), 1) << line;
    }

    // A rider whom the entry list did not record shows the picture of the entry slot at its place.
    UIBattle& screen = *BattleOf(player).uiBattle;
    const auto slotPicture = std::make_shared<Texture>(Image(2, 2));
    screen.imgEntryFaces[3]->texture = slotPicture;
    StateOf(player).Skaters[3]->UserName = "unrecorded";
    const std::vector<int> order = BattleOf(player).GetRankOrder();
    screen.ShowResult(order);
    // The order holds indexes into the list of skaters, first place first. The position of 3 in it
    // is therefore the row in which the renamed rider stands.
    const auto row = std::ranges::find(order, 3) - order.begin();
    EXPECT_EQ(screen.imgResultFaces[row]->texture, slotPicture);
    screen.ResetListBySkaters();
    EXPECT_EQ(logged.back(), "ResetListBySkaters: 10 riders");
    player.run("tap btnEnd\n expect /dialog == \"Got 30 EX\"\n tap btnOk");
    EXPECT_TRUE(ComesHome(player));

    // After a restart the checks read what was saved. One won battle leaves a 1 in front of nine
    // empty places of -1, adds the 30 EX that the dialog announced, and counts as one battle.
    player.restart();
    player.waitForRiding();
    const DB& db = StateOf(player);
    EXPECT_EQ(db.CurrentRankHistory, "1,-1,-1,-1,-1,-1,-1,-1,-1,-1");
    EXPECT_EQ(db.CurrentEx, exBefore + 30);
    EXPECT_EQ(db.CountBattle, 1);
}

float BotsScoreAgainst(const char* rankHistory) {
    Playtest player;
    player.waitForRiding();
    // The history must be in place before the battle is entered, because the classes of the bots
    // are drawn from it.
    StateOf(player).CurrentRankHistory = rankHistory;
    EnterBattle(player);
    EXPECT_TRUE(RunsToResults(player));
    return TotalScore(player);
}

// Ten ninth, ten third and ten first places describe ever better players. The totals must rise
// strictly from one to the next, so equal totals fail as well.
TEST(Battle, BotsOfHigherClassesScoreMore) {
    const float low = BotsScoreAgainst("9,9,9,9,9,9,9,9,9,9");
    const float middle = BotsScoreAgainst("3,3,3,3,3,3,3,3,3,3");
    const float high = BotsScoreAgainst("1,1,1,1,1,1,1,1,1,1");
    EXPECT_TRUE(0 < low && low < middle && middle < high) << low << ' ' << middle << ' ' << high;
}

TEST(Battle, FivePlayersAgreeOnTheRankingAndASixthGetsAnotherRoom) {
    Party party(kLatency);
    Playtest& sixth = party.arrive();
    const std::vector<Playtest*> players = Gather(party, 4);
    // By now five players hold the first room. The sixth gets the number 1, which the host has in
    // that room, so it must be in another one.
    EnterBattle(sixth);
    EXPECT_EQ(RoomsOf(sixth).playerId(), 1);
    party.dismiss(sixth);

    Playtest& last = *players.back();
    ASSERT_TRUE(last.until([&] { return BattleOf(last).timeManager->IsOnBattle(); }, 70));
    for (Playtest* player : {players[2], players[4]}) {
        player->rider().OllieBtnDown();
        player->rider().OllieBtnUp();
    }
    ASSERT_TRUE(RunsToResults(last));
    // Only the last player was waited for; this second gives the other four time to show their
    // results too.
    last.wait(1);

    std::set<int> places;
    for (Playtest* player : players) {
        EXPECT_EQ(ResultsOf(*player), ResultsOf(last));
        EXPECT_EQ(std::ranges::count_if(StateOf(*player).Skaters, [](const auto& rider) { return rider->IsAi; }), 5);
        places.insert(StateOf(*player).GetLastRank());
    }
    EXPECT_EQ(ResultsOf(last).size(), 10);
    // Five players and five bots share ten places. Five distinct values mean that no two players
    // have saved the same place.
    EXPECT_EQ(places.size(), 5);
}

// The players go in the order in which they joined, so each time it is the current master who
// leaves: first while the room is still waiting, then while the entry list is shown, and last ten
// seconds into the battle. The two who are left must end with the same results.
TEST(Battle, FinishesThoughAMasterLeavesInEveryPhase) {
    Party party(kLatency);
    const std::vector<Playtest*> players = Gather(party, 4);
    Playtest& last = *players.back();
    const BattleManager& battle = BattleOf(last);
    last.wait(1);
    party.dismiss(*players[0]);
    ASSERT_TRUE(last.until([&] { return battle.uiBattle->IsShowEntryList(); }, 70));
    party.dismiss(*players[1]);
    ASSERT_TRUE(last.until([&] { return battle.timeManager->IsOnBattle(); }, 10));
    last.wait(10);
    party.dismiss(*players[2]);

    last.wait(1);
    // Taken one second after the third master has gone, so a higher total at the end shows that
    // riders still score under the next one.
    const float atHandOver = TotalScore(last);
    ASSERT_TRUE(RunsToResults(last));
    last.wait(1);
    EXPECT_GT(TotalScore(last), atHandOver);
    // Three players have left, yet only two of the ten places are missing: the first went before
    // the entry list was made, and a bot could still take its place.
    EXPECT_EQ(ResultsOf(last).size(), 8);
    EXPECT_EQ(ResultsOf(*players[3]), ResultsOf(last));
}

TEST(Battle, OnlyTheMasterStartsIt) {
    Party party;
    const std::vector<Playtest*> players = Gather(party, 2);
    players[1]->wait(0.5f);
    // A guest sends the call through the view of every rider it knows. None of them may open the
    // entry list on any game, the guest's own included.
    for (const Ref<Skater>& rider : StateOf(*players[1]).Skaters) rider->roomView->call("prepareBattle");
    players[1]->wait(2.5f);
    for (Playtest* player : players) EXPECT_FALSE(BattleOf(*player).uiBattle->IsShowEntryList());
}

TEST(Battle, ARoomWithBadPropertiesIsLeftWithANotice) {
    Party party;
    Playtest& guest = party.arrive();
    // Numbers out of range on both sides, values of the wrong type, and a text that does not parse
    // as a stock. Each of them alone has to send the guest home.
    const std::pair<const char*, RoomValue> cases[] = {
        {"playerCountIncludeBot", 9}, {"playerCountIncludeBot", -1}, {"playerCountIncludeBot", 2.0f}, {"BotStock", 7},
        {"BotStock", "../x;A;0;0;G"},
    };
    Playtest& host = party.hostBattle();
    // The host's join-wait must not mend the properties or fill the room.
    BattleOf(host).timeManager->setEnabled(false);
    for (const auto& [key, value] : cases) {
        // The sound value is put back at the end of the round, so that each case meets a room with
        // exactly one bad property.
        const RoomValue sound = *RoomsOf(host).property(key);
        RoomsOf(host).setProperty(key, value);
        AskForBattle(guest);
        ASSERT_TRUE(ComesHome(guest));
        EXPECT_EQ(guest.state()["dialog"], kForcedOut);
        guest.tap("btnOk");
        guest.waitForRiding();
        RoomsOf(host).setProperty(key, sound);
    }
}

TEST(Battle, AJoinerWhoseMasterNeverStartsGoesOnToARoomOfItsOwn) {
    Party party;
    Playtest& guest = party.arrive();
    Playtest& host = party.hostBattle();
    // A master that neither fills its room nor prepares the battle.
    BattleOf(host).timeManager->setEnabled(false);
    EnterBattle(guest);
    ASSERT_FALSE(RoomsOf(guest).isMasterClient());
    const double joinedAt = guest.game().time().now;

    ASSERT_TRUE(guest.until([&] { return RoomsOf(guest).isMasterClient(); }, 90));
    const double gaveUpAfter = guest.game().time().now - joinedAt;
    // The longest join-wait of an honest master, 9 x 5 s, its 8 s to the start, and a margin.
    EXPECT_GT(gaveUpAfter, 53);
    EXPECT_LT(gaveUpAfter, 65);
    // The host holds number 1 in the old room. A guest that had merely taken over as its master
    // would have kept a higher number.
    EXPECT_EQ(RoomsOf(guest).playerId(), 1) << "in a new room";
    // A picture is taken only when the variable names a folder; other runs skip the three seconds
    // as well.
    if (const char* folder = std::getenv("VELMORA_SHOTS")) {
        guest.wait(3);
        guest.shot(std::string(folder) + "/own_room_after_waiting.png");
    }
    ASSERT_TRUE(RunsToResults(guest));
    EXPECT_EQ(ResultsOf(guest).size(), 10);
    EXPECT_EQ(std::ranges::count_if(StateOf(guest).Skaters, [](const auto& rider) { return !rider->IsAi; }), 1)
        << "the old room's riders are gone";
}

TEST(Battle, CanBeLeftBeforeTheRoomIsFoundAndEndsWithItsConnection) {
    // With a delay of 2 seconds the request is still under way when the player presses Escape, so
    // the search itself is what gets cancelled.
    Party party(2);
    Playtest& player = party.arrive();
    AskForBattle(player);
    player.run("key Escape\n tap btnYes");
    ASSERT_TRUE(ComesHome(player));

    player.waitForRiding();
    EnterBattle(player);
    party.network().dropAll();
    ASSERT_TRUE(ComesHome(player));
    // A connection that drops inside the battle brings the player home without a dialog. The
    // failed attempt below does show one.
    EXPECT_EQ(player.state()["dialog"], nullptr);

    player.waitForRiding();
    RoomsOf(player).setTransport(std::make_shared<rooms::NetworkTransport>("", 0));
    AskForBattle(player);
    ASSERT_TRUE(ComesHome(player));
    EXPECT_EQ(player.state()["dialog"], kForcedOut);
    // None of the three attempts reached a result, so the history must still be the one of a
    // player without battles.
    EXPECT_EQ(StateOf(player).CurrentRankHistory, DB::kNoRankHistory);
}

TEST(Battle, IsRefusedAfterTenADayAndWhileTheParkIsChanged) {
    Playtest player;
    player.waitForRiding();
    StateOf(player).CountBattle = 10;
    player.run("tap BtnMenu\n tap btnGoOnline\n expect /dialog == \"Battle is up to 10 times a day\"\n tap btnOk");

    // The virtual clock starts at noon.
    StateOf(player).CountBattle = 9;
    // 12 x 60 x 60 = 43200 seconds after noon it is midnight, when the park is being changed. The
    // count of 9 is still below the limit, so this refusal can only come from the time.
    player.game().time().real += 12 * 60 * 60;
    // The menu is still open from the refusal before, so the script starts at its button.
    player.run("tap btnGoOnline\n tap btnYes\n wait 1");
    EXPECT_EQ(player.state()["dialog"], "We are replacing park facilities now. Please wait a few minutes");
    EXPECT_EQ(StateOf(player).CountBattle, 9);
}

}  // namespace
}  // namespace velmora
