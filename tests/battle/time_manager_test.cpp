/*
 * Drives a TimeManager by hand: the fixture sets the game's clock to a chosen second and calls
 * update itself, so no real time has to pass. The callbacks append a word each to one string,
 * which shows both which of them ran and in what order. The tests cover the timeline, one very
 * long frame and the wait after an entry.
 */
#include "battle/time_manager.h"

#include <gtest/gtest.h>

#include "content/screens/battle_screen.h"
#include "platform/ui/label.h"
#include "support/test_app.h"

namespace velmora {
namespace {

class BattleClock : public testing::Test {
protected:
    BattleClock() {
        BuildBattleScreen(game.scene(), clock);
        clock.ActBattleWait = [this] { fired += "wait "; };
        clock.ActBattleGo = [this] { fired += "go "; };
        clock.ActOnFinish = [this] { fired += "finish "; };
        clock.ActEndFinish = [this] { fired += "end "; };
    }

    void frameAt(double seconds) {
        game.time().now = seconds;
        clock.update();
    }

    TestApp game;
    TimeManager& clock = game.scene().create("Attach").add<TimeManager>();
    std::string fired;
};

TEST_F(BattleClock, FollowsItsTimeline) {
    const struct {
        double at;
        const char* bigText;
        const char* seconds;
        const char* fired;
    } moments[] = {
        {0.1, "4", "", ""},
        {0.5, "3", "", ""},
        {3.3, "1", "", ""},
        {3.5, "GO!", "60", "go "},
        {4.5, "", "59", "go "},
        {60.6, "", "3", "go "},
        {60.8, "3", "3", "go "},
        {61.7, "2", "2", "go "},
        {62.6, "1", "1", "go "},
        {63.5, "FINISH", "0", "go finish "},
        {66.3, "FINISH", "0", "go finish "},
        {66.5, "", "", "go finish end "},
    };
    clock.StartTimer();
    for (const auto& moment : moments) {
        frameAt(moment.at);
        EXPECT_EQ(clock.txCountDown->text(), moment.bigText) << moment.at;
        // An empty string in the table also stands for a moment outside the battle, when the
        // seconds label is not read.
        EXPECT_EQ(clock.IsOnBattle() ? clock.txLastSec->text() : "", moment.seconds) << moment.at;
        EXPECT_EQ(fired, moment.fired) << moment.at;
    }
}

TEST_F(BattleClock, SkipsNoStepInALongFrame) {
    clock.StartTimer();
    frameAt(67);
    // A second frame after the end checks that no callback runs twice.
    frameAt(68);
    EXPECT_EQ(fired, "go finish end ");
}

TEST_F(BattleClock, TheJoinWaitRestartsWithEachEntryAndNeedsOneToRunAgain) {
    clock.battleParkIn();
    frameAt(4);
    clock.battleParkIn();
    // The wait counts from the second entry at 4 s: nothing at 4.9 s after it, fired at 5.1 s, and
    // not again at 30 s.
    frameAt(8.9);
    EXPECT_EQ(fired, "");
    frameAt(9.1);
    frameAt(30);
    EXPECT_EQ(fired, "wait ");
}

}  // namespace
}  // namespace velmora
