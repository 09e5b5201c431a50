/*
 * Plays through the trick setup and draw screens with scripted taps, then checks labels, rider
 * state and the shared database. The fixture opens the setup screen before a test body starts, so
 * the scripts begin there. Tests set CurrentFreeX directly to choose what can be afforded. Those
 * that restart must wait for riding again before they go on.
 */
#include <gtest/gtest.h>

#include "flow/tricks/ui_edit_trick.h"
#include "flow/tricks/ui_gacha.h"
#include "flow/tricks/ui_trick_row.h"
#include "flow/ui_controller.h"
#include "platform/render/particle_system.h"
#include "platform/ui/label.h"
#include "playtest/playtest.h"
#include "rider/skater.h"
#include "rider/skater_state.h"
#include "state/db.h"

namespace velmora {
namespace {

using State = SkaterState::State;

constexpr int kBarWhip = 8;
constexpr int kBriFlip = 21;
constexpr int kTailWhip = 39;
constexpr int kDeckGrab = 43;
constexpr int kHop = DBTrick::kPlainHop;

class TrickScreens : public testing::Test {
protected:
    TrickScreens() { openSetup(); }

    // A restart leaves the setup closed, so a test that needs the screen afterwards calls this
    // again.
    void openSetup() {
        play.waitForRiding();
        play.run("tap BtnMenu\ntap btnEditTrick");
    }

    UIController& hub() { return play.hub(); }
    UIEditTrick& setup() { return *hub().uiEditTrick; }
    bool canTap(const std::string& name) { return play.canTap(name); }
    static DBTrick& tricks() { return DB::instance().dbTrick; }

    // Waits up to 10 seconds for the control to become tappable. The fatal assertion returns from
    // this helper only; the calling test runs on after a failure.
    void tapWhenShown(const std::string& name) {
        ASSERT_TRUE(play.until([&] { return canTap(name); }, 10)) << name;
        play.tap(name);
    }

    // Copies the ids in queue order, so that a whole queue can be compared in one expectation.
    static std::vector<int> queue() {
        std::vector<int> ids;
        for (const TrickInfo* trick : tricks().queueTrickA) ids.push_back(trick->ID);
        return ids;
    }

    Playtest play;
};

// The first single draw costs nothing, so the total X must not change, and from then on the price
// reads "X 10". During the draw the park's objects are gone and time slows to 0.3; both must be
// back to normal afterwards, with the rider within half a metre of the old place.
TEST_F(TrickScreens, FreeDrawGoesIntoTheQueueIsLandedAndSurvivesARestart) {
    const int x = DB::instance().GetTotalX();
    const Vec3 place = play.rider().transform().position();
    play.run("tap btnNewTrick\ntap btnGet1\ntap btnYes\nexpect /park/objects == 0");
    tapWhenShown("btnTap");
    EXPECT_EQ(hub().uiGacha->txTrick->text(), "Bar Whip");
    EXPECT_TRUE(play.until([] { return app().time().scale == 0.3f; }, 1));
    tapWhenShown("btnOkSingle");
    EXPECT_EQ(app().time().scale, 1);
    EXPECT_LT(distance(play.rider().transform().position(), place), 0.5f);
    EXPECT_EQ(DB::instance().GetTotalX(), x);
    EXPECT_EQ(setup().txGet1X->text(), "X 10");

    // Puts the drawn trick into the queue, leaves both screens and hops, so that the trick is
    // performed and scored before the restart.
    play.run("expect /park/objects > 0\ntap listUtbAir[0]\nwait 2\ntap BtnBack\ntap BtnBack\nwait 1");
    play.run("press btnOllie\nwait 0.3\nrelease btnOllie\nwait 0.3");
    EXPECT_EQ(play.rider().skst->TrickName, "BarWhip");
    play.run("until /rider/scoreSum >= 500 3");

    play.restart();
    play.waitForRiding();
    EXPECT_EQ(queue().front(), kBarWhip);
    EXPECT_EQ(tricks().Tricks[kBarWhip], 1);
}

// The queue starts as flip, whip, grab and five hops. Choosing the grab for slot 0 sends the flip
// to slot 2. Choosing the hop for slot 1 drops the whip instead of moving it, which makes six
// hops.
TEST_F(TrickScreens, QueuedTrickSwapsPlacesButThePlainHopDoesNot) {
    play.run("tap tableTricks[0]\ntap listUtbAir[2]");
    EXPECT_EQ(queue(), (std::vector{kDeckGrab, kTailWhip, kBriFlip, kHop, kHop, kHop, kHop, kHop}));
    play.run("tap tableTricks[1]\ntap listUtbAir[3]");
    EXPECT_EQ(queue(), (std::vector{kDeckGrab, kHop, kBriFlip, kHop, kHop, kHop, kHop, kHop}));
    EXPECT_EQ(setup().txTotal->text(), "570");
    EXPECT_FALSE(setup().listUtbAir[1]->goBarOnList->activeSelf());
}

TEST_F(TrickScreens, PreviewOfAHeldTrickPlaysToItsEnd) {
    // The second tap on the same slot starts the preview.
    play.run("tap tableTricks[2]\ntap tableTricks[2]\nwait 0.5");
    EXPECT_EQ(play.rider().skst->TrickName, "DeckGrab");
    // Passes once the rider has left OLLIE or the clip time has reached 1, within 2 seconds.
    EXPECT_TRUE(
        play.until([&] { return !play.rider().skst->isIn(State::OLLIE) || play.rider().skst->GetClipTime() >= 1; }, 2));
}

// Raising the level from 1 to 10 costs 20, so 50 becomes 30. A second try on the same trick, and
// one on the plain hop in slot 7, end in btnOk and leave the 30 alone, even after a restart.
TEST_F(TrickScreens, LevelUpIsPaidOnceAndNeverForThePlainHop) {
    DB::instance().CurrentFreeX = 50;
    play.run("tap tableTricks[0]\ntap btnLvUp\ntap btnYes\nexpect /player/x == 30");
    EXPECT_EQ(setup().tableTricks[0]->txLv->text(), "Lv.10");
    play.run("tap btnLvUp\ntap btnOk\ntap tableTricks[7]\ntap btnLvUp\ntap btnOk");
    play.restart();
    play.waitForRiding();
    play.run("expect /player/x == 30");
    EXPECT_EQ(tricks().GetLv(kBriFlip, false), 10);
}

// 19 is one short of the 20 for a level, and far below the 90 of the first eleven draw. Neither
// refusal may change the balance, the level or the tricks owned, and the park must stay in view.
TEST_F(TrickScreens, TooLittleXBuysNothing) {
    DB::instance().CurrentFreeX = 19;
    const auto owned = tricks().Tricks;
    play.run("tap tableTricks[0]\ntap btnLvUp\ntap btnYes\nwait 0.2\ntap btnNo");
    play.run("tap btnNewTrick\ntap btnGet11\nwait 0.2\ntap btnYes\nexpect /player/x == 19\nexpect /park/objects > 0");
    EXPECT_EQ(tricks().GetLv(kBriFlip, false), 1);
    EXPECT_EQ(tricks().Tricks, owned);
}

// 95 less the welcome price of 90 leaves 5. Afterwards the single draw costs 10 and the eleven
// draw 100, though no single draw was made.
TEST_F(TrickScreens, FirstElevenDrawIsCheaperAndEndsTheWelcomePrices) {
    DB::instance().CurrentFreeX = 95;
    play.run("tap btnNewTrick\ntap btnGet11\ntap btnYes\nexpect /player/x == 5");
    for (int draw = 1; draw <= DBTrick::kLargestDraw; ++draw) {
        // One tap reveals one trick, so the counter read after it must equal the loop's own count.
        tapWhenShown("btnTap");
        EXPECT_EQ(hub().uiGacha->txCount->text(), std::to_string(draw) + " / 11");
        EXPECT_TRUE(play.rider().skst->isIn(State::OLLIE));
    }
    tapWhenShown("btnOkResult");
    EXPECT_EQ(setup().txGet1X->text(), "X 10");
    EXPECT_EQ(setup().txGet11X->text(), "X 100");
    EXPECT_EQ(app().time().scale, 1);
}

TEST_F(TrickScreens, DrawInAMissionParkMovesHomeAndShowsTheEffectOfItsStars) {
    play.tap("BtnBack");
    // The mission is chosen before the park is entered.
    DB::instance().CurrentMissionId = 0;
    hub().GoOtherPark(kMissionParkId, false);
    play.run("wait 1\nexpect /mode == \"MISSIONPARK\"");
    hub().OpenEditTrick(true);
    hub().ShowGacha();
    play.run("tap btnGet1\ntap btnYes\nexpect /mode == \"MYPARK\"\nwait 5");
    const auto& effects = play.rider().effectsGacha;
    // Only the first of the three effects may play for this draw, and the tap must stop it.
    EXPECT_TRUE(effects[0]->isPlaying() && !effects[1]->isPlaying() && !effects[2]->isPlaying());
    play.tap("btnTap");
    EXPECT_FALSE(effects[0]->isPlaying());
    tapWhenShown("btnOkSingle");
    // Back out of the list of tricks owned, the setup and the menu.
    play.run("expect /park/objects > 0\nkey Escape\nkey Escape\nkey Escape\nexpect /dialog == null");
    EXPECT_TRUE(canTap("btnOllie"));
}

TEST_F(TrickScreens, OddsAreTheDrawsOwnAndTheBackKeyLeadsOutOfThem) {
    play.run("tap btnNewTrick\ntap btnGachaData");
    const std::string& odds = setup().txGachaList->text();
    // The trailing spaces belong to the text searched for.
    for (const char* line : {"★5\n1.01%   ", "★4\n1.21%   ", "★3\n2.16%   ", "★1\n2.16%   "}) {
        EXPECT_NE(odds.find(line), std::string::npos) << line;
    }
    // The first Escape closes only the odds; two more leave the setup and the menu.
    play.key("Escape");
    EXPECT_TRUE(canTap("btnNewTrick") && canTap("BtnBack"));
    play.run("key Escape\nkey Escape");
    EXPECT_TRUE(canTap("btnOllie"));
}

TEST_F(TrickScreens, BackArrowStaysWithASidePanelAndClosesItFirst) {
    // The panel opened in one round must be closed again before the next, as all the scripts start
    // from the bare setup screen.
    for (const char* open : {"tap tableTricks[3]", "tap btnTglManual", "tap btnNewTrick\ntap btnGachaData"}) {
        play.run(open);
        ASSERT_TRUE(canTap("BtnBack")) << open;
        play.tap("BtnBack");
        EXPECT_TRUE(setup().IsActive() && canTap("btnNewTrick")) << open;
        EXPECT_FALSE(setup().goInventory->activeSelf() || setup().goHowManual->activeSelf()) << open;
    }
    play.tap("BtnBack");
    EXPECT_FALSE(setup().IsActive());
}

TEST_F(TrickScreens, ManualModeIsStoredOnLeavingAndItsHowToCanBeSilenced) {
    play.run("tap btnTglManual\ntap btnHowOkDont");
    // Still 0 here, because switching the mode on the screen does not store it; going back does.
    EXPECT_EQ(DB::instance().AutoManual, 0);
    play.tap("BtnBack");
    play.restart();
    openSetup();
    EXPECT_TRUE(setup().goManual->activeSelf());
    // Switching to manual a second time must not bring up the how-to again, since btnHowOkDont
    // dismissed it for good.
    play.run("tap btnTglAuto\ntap btnTglManual");
    EXPECT_FALSE(canTap("btnHowOk"));
}

}  // namespace
}  // namespace velmora
