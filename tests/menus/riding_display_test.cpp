/*
 * Calls the riding display's methods directly, lets the game clock run between the calls, and
 * checks which texts and objects are showing. The waits within a test add up, so each expectation
 * holds at the sum of the waits since the call that it is about.
 */
#include "flow/ui_skate.h"
#include "menus/menu_fixture.h"
#include "rider/skater.h"

namespace velmora {
namespace {

class RidingDisplay : public MenuFixture {
protected:
    UISkate& display() { return *play.rider().skeui; }
};

TEST_F(RidingDisplay, ALandingShowsItsMultiplierToTheEvenHundredth) {
    // Both fractions are exact in binary and so true ties: 112.5 hundredths go down to the even
    // 112, 137.5 go up to the even 138.
    const std::pair<float, const char*> cases[] = {{1.125f, " x 1.12 "}, {1.375f, " x 1.38 "}, {2, " x 2 "}};
    for (const auto& [bonus, text] : cases) {
        display().PutScore(false, bonus, 100);
        EXPECT_EQ(display().txTrick->text(), text);
    }
}

TEST_F(RidingDisplay, ALandingRestartsTheTextsTimeAndANewPlayersHintLingers) {
    const TrickInfo& trick = *db().dbTrick.GetTrickInfo(49);
    display().SetTrick(trick, 10, 1);
    play.wait(1);
    display().SetTrickNext(trick);
    display().PutScore(true, 1, 10);
    // By now 2.9 s have passed since SetTrick() but only 1.9 s since the landing. The hint below
    // goes between 3.9 s and 4.1 s after the landing.
    play.wait(1.9f);
    EXPECT_TRUE(display().goScore->activeSelf());
    play.wait(2);
    EXPECT_FALSE(display().goScore->activeSelf());
    EXPECT_TRUE(display().goBgTrickNameNext->activeSelf());
    play.wait(0.2f);
    EXPECT_FALSE(display().goBgTrickNameNext->activeSelf());
}

TEST_F(RidingDisplay, RaisedTricksAreAnnouncedOneAfterAnother) {
    display().PutAddEx(1000, 3, 500);
    play.wait(0.1f);
    const std::string first = display().txLvTrick->text();
    EXPECT_TRUE(display().goLv->activeSelf());
    play.wait(2.6f);
    EXPECT_FALSE(display().goLv->activeSelf());
    play.wait(0.5f);
    EXPECT_TRUE(display().goLv->activeSelf());
    EXPECT_NE(display().txLvTrick->text(), first);
}

TEST_F(RidingDisplay, TheHowToIsOfferedAfterTheFirstAwardUntilItHasBeenRead) {
    const auto isOfferedAfterAward = [this] {
        display().PutAddEx(1, 1, 1);
        play.wait(5.1f);
        return canTap("btnHowto");
    };
    EXPECT_FALSE(canTap("btnHowto"));
    ASSERT_TRUE(isOfferedAfterAward());
    play.run("tap btnHowto\ntap btnHowOk\ntap btnHowOk");
    EXPECT_TRUE(canTap("btnOllie"));
    EXPECT_FALSE(isOfferedAfterAward());
    restart();
    EXPECT_FALSE(isOfferedAfterAward());
}

}  // namespace
}  // namespace velmora
