/*
 * Taps through the online screens of a running game and checks what they show, what they send to
 * the cloud and which park the player ends up in. The fixture publishes two parks before each
 * test. A test can set meddler to answer cloud requests itself, or to return nullopt and let them
 * through, and ask() reads back the rows that the game has written.
 */
#include "flow/progress_manager.h"
#include "flow/ui_dialog.h"
#include "flow/ui_main_menu.h"
#include "online/connect_strage.h"
#include "online/online_fixture.h"
#include "online/row_mapping.h"
#include "online/screens/ui_pop_go_park.h"
#include "online/screens/ui_visitor.h"
#include "platform/rooms/room_client.h"
#include "platform/storage/preferences.h"
#include "platform/text/texts.h"
#include "platform/ui/label.h"
#include "state/connect.h"
#include "support/flaky_cloud.h"

namespace velmora {
namespace {

const std::string kAnn(32, 'a');
const std::string kBen(32, 'b');

/// The real game, riding alone. Ann's park and Ben's are published and head the featured list.
class OnlineScreens : public testing::Test {
protected:
    OnlineScreens() {
        play.waitForRiding();
        for (const auto& [owner, order] : {std::pair{kAnn, -2}, {kBen, -1}}) {
            // The order puts Ann's park at imgThmsPick[0] and Ben's at imgThmsPick[1], which the
            // tests rely on.
            ask(SaveRequestFor(DDBParkPick{.OwnerName = owner, .OwnerWear = "99,x", .Order = order}));
            ask(PostObject{db().connect->connectStrage->BucketJsonPark, "pj_" + owner + ".json",
                           DBMission::GetJsonMission(0)});
        }
    }

    DB& db() { return StateOf(play); }

    CloudReply ask(CloudRequest request) {
        CloudReply reply;
        // The callback writes into a local, so the answer has to come within the one frame that
        // follows.
        cloud().send(std::move(request), [&reply](CloudReply answer) { reply = std::move(answer); });
        play.frame();
        return reply;
    }

    void tapAndSettle(std::initializer_list<std::string_view> names) {
        TapInTurn(play, names);
        play.wait(0.5f);
    }

    std::vector<int> exSentTo(const std::string& owner) {
        std::vector<int> totals;
        for (const Row& row : ask(QueryRows{kVisitTable, "OwnerName", Attribute::text(owner)}).rows) {
            totals.push_back(ReadVisit(row)->Ex);
        }
        return totals;
    }

    /// As if the login had fetched a visit by each of them.
    void receiveVisits(std::initializer_list<std::pair<std::string, bool>> visitors) {
        db().SetLastRelease();
        for (const auto& [name, isOpen] : visitors) {
            db().Visitors.push_back({.VisitorName = name, .VisitTimeLong = 20260601120000000, .IsOpen = isOpen});
        }
    }

    // Declared before the game, so that it exists when prepare hands it to the cloud and is
    // destroyed only after the game.
    FlakyCloud::Meddler meddler;
    Playtest play{{.prepare = [this](Application&) {
        FlakyCloud::install(meddler);
        prefs().setInt("Multiplayer", -1);
    }}};
};

TEST_F(OnlineScreens, GoingHomeFromTheLobbyDisconnects) {
    tapAndSettle({"BtnMenu", "btnGoOther", "imgThmsPick[0]", "btnGoPark"});
    tapAndSettle({"BtnMenu"});
    // The fixture's game rides alone, so multiplayer is allowed by hand before the lobby is
    // entered.
    db().IsAllowMO = DB::kMultiplayerAllowed;
    play.hub().progressManager->ToLobbyOnOthreParks(true);
    ASSERT_TRUE(play.until([] { return roomClient().inLobby(); }, 5));
    play.hub().goHome();
    EXPECT_FALSE(play.hub().IsOnOtherList());
    EXPECT_TRUE(roomClient().isIdle());
}

TEST_F(OnlineScreens, TheBrowserLeadsToAParkAndTheBackKeyStepsOut) {
    tapAndSettle({"BtnMenu", "btnGoOther", "btnTabNew", "imgThms[0]"});
    EXPECT_FALSE(play.hub().uiPopGoPark->IsPop()) << "nobody has published";
    tapAndSettle({"btnTabPick", "imgThmsPick[1]"});
    // The first Escape closes the popup and uncovers the list's tabs, the second closes the list
    // and uncovers the menu.
    for (const char* revealed : {"btnTabNew", "btnGoOther"}) {
        EXPECT_FALSE(play.canTap(revealed));
        play.key("Escape");
        EXPECT_TRUE(play.canTap(revealed));
    }
    tapAndSettle({"btnGoOther", "imgThmsPick[1]", "btnGoPark"});
    // The three objects are those of mission 0's layout, which the fixture stored as both parks.
    play.run("expect /mode == \"OTHERPARK\"\nexpect /park/objects == 3\nexpect /dialog == null");
    EXPECT_EQ(db().CurrentParkOwnerName, kBen);
    EXPECT_FALSE(play.hub().IsOnOtherList());
}

TEST_F(OnlineScreens, TheNewListIsLoadedAgainOnlyAfterAFailureOrHalfAnHour) {
    int queries = 0;
    bool isDown = true;
    meddler = [&](const CloudRequest& request) {
        // Adds one for a query and nothing for other requests, and counts a query even when it is
        // then made to fail.
        queries += std::holds_alternative<QueryRows>(request);
        return isDown ? std::optional(CloudReply::failure("down")) : std::nullopt;
    };
    for (const char* opener : {"btnGoOther", "btnTabNew"}) {
        if (play.canTap("BtnMenu")) play.tap("BtnMenu");
        tapAndSettle({opener});
        EXPECT_EQ(play.dialog(), tr("cloud.failed"));
        play.tap("btnOk");
    }
    isDown = false;
    // The minutes add up. At 0 the list loads because the last try failed, which brings the count
    // to 8; at 29 it is still fresh; at 31 it loads again with 7 more queries, which makes 15.
    for (const auto& [minutes, expected] : {std::pair{0, 8}, {29, 8}, {2, 15}}) {
        // One long frame moves the game clock on by the whole time.
        play.game().runFrame(60.0f * static_cast<float>(minutes));
        tapAndSettle({"btnTabNew"});
        EXPECT_EQ(std::pair(queries, play.dialog()), std::pair(expected, std::string()));
    }
}

TEST_F(OnlineScreens, TheParkLabelFollowsTheNameWithNoGap) {
    receiveVisits({{kAnn, true}});
    tapAndSettle({"BtnMenu", "btnVisitor", "btnThis[0]"});
    const UIPopGoPark& popup = *play.hub().uiPopGoPark;
    ASSERT_TRUE(popup.rectTxPark->object().activeSelf());
    // "Ann's park", not "Ann 's park".
    EXPECT_NEAR(popup.rectTxPark->bounds().min.x, popup.txName->rect().bounds().max.x, 1);
}

TEST_F(OnlineScreens, AParkThatDoesNotArriveLeavesThePlayerInTheList) {
    receiveVisits({{kAnn, true}});
    tapAndSettle({"BtnMenu", "btnVisitor"});
    // One request fails outright, the other brings bytes that are no park. Both have to end in the
    // same message, with the list still open and the own park still current.
    for (const CloudReply& reply : {CloudReply::failure("down"), CloudReply::ofBytes("<html>")}) {
        meddler = [&reply](const CloudRequest&) { return reply; };
        tapAndSettle({"btnThis[0]", "btnGoPark"});
        EXPECT_EQ(play.dialog(), tr("cloud.failed"));
        play.tap("btnOk");
        EXPECT_TRUE(play.hub().uiVisitor->IsActive());
        EXPECT_EQ(db().gameMode, DB::GameMode::MYPARK);
    }
}

TEST_F(OnlineScreens, MovingOnOrGoingHomeFromTheVisitorListSendsTheVisitFirst) {
    // The third visitor bears the player's own id, so his entry leads home and not to another
    // park.
    receiveVisits({{kAnn, true}, {kBen, true}, {db().UserID, true}});
    tapAndSettle({"BtnMenu", "btnVisitor", "btnThis[0]", "btnGoPark"});
    db().connect->Visit(4);
    tapAndSettle({"BtnMenu", "btnVisitor", "btnThis[1]", "btnGoPark"});
    // Moving on to Ben's park is what sends this visit: 4 from the call above and 1 for arriving.
    EXPECT_EQ(exSentTo(kAnn), std::vector{5});
    tapAndSettle({"btnCloseAd"});

    // Answering no keeps the player in Ben's park with the list open, so the next taps start from
    // the list and not from the menu.
    tapAndSettle({"BtnMenu", "btnVisitor", "btnThis[2]", "btnGoPark", "btnNo"});
    EXPECT_EQ(db().CurrentParkOwnerName, kBen);
    tapAndSettle({"btnThis[2]", "btnGoPark", "btnYes"});
    EXPECT_EQ(exSentTo(kBen), std::vector{1});
    EXPECT_EQ(db().gameMode, DB::GameMode::MYPARK);
}

TEST_F(OnlineScreens, ThePopupFollowsWhetherTheParkIsPublishedAtEveryShowing) {
    tapAndSettle({"BtnMenu", "btnVisitor"});
    EXPECT_TRUE(play.hub().uiVisitor->goClose->activeSelf());
    play.key("Escape");

    receiveVisits({{kAnn, false}});
    // The gap is in milliseconds and is subtracted: the visit's 12:00 less minus nine hours shows
    // as 21:00.
    db().GapDeviceTime = -9 * 3600 * 1000;
    tapAndSettle({"btnVisitor", "btnThis[0]"});
    EXPECT_EQ(play.hub().uiVisitor->object().getInChildren<UIVisitorBar>()->txTime->text(), "2026-06-01 21:00:00");
    EXPECT_FALSE(play.canTap("btnGoPark"));
    play.run("key Escape\nkey Escape");
    // The same popup has just been shown for a closed park, so its button must come back for an
    // open one.
    tapAndSettle({"btnGoOther", "imgThmsPick[0]"});
    EXPECT_TRUE(play.canTap("btnGoPark"));
}

TEST_F(OnlineScreens, OnlyTheFirstErrorOfASceneIsReported) {
    db().Version = 1006;
    // Neither the warning nor the frustum error may be sent or use up the one report, or the row
    // below would not hold the first real error.
    LogWarning("a warning");
    LogError("Screen position out of view frustum");
    LogError("the first");
    LogError("the second");
    const auto reports = ask(ScanRows{kErrorReportTable}).rows;
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].at("Condition").value + " " + reports[0].at("GameMode").value, "the first MYPARK");
}

}  // namespace
}  // namespace velmora
