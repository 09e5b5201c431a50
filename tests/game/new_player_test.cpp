/*
 * Takes a new player from the first trick to the shops by taps and typing alone. The player draws
 * and lands a trick, earns EX with three series of videos, exchanges it for coins and X, and
 * spends those. Each script starts from the screen that the one before it left open, so their
 * order matters. The last checks come after a restart and therefore read what was saved.
 */
#include <gtest/gtest.h>

#include "playtest/playtest.h"
#include "state/db.h"

namespace velmora {
namespace {

// Ends with the menu open, because kWatchVideo starts by tapping btnEx there.
constexpr const char* kDrawAndLand = R"(
    tap BtnMenu
    tap btnEditTrick
    tap btnNewTrick
    tap btnGet1
    tap btnYes
    until /tappable contains "btnTap"
    tap btnTap
    until /tappable contains "btnOkSingle"
    tap btnOkSingle
    tap listUtbAir[0]
    wait 2
    key Escape
    key Escape
    wait 1
    press btnOllie
    wait 0.3
    release btnOllie
    until /rider/scoreSum >= 500 3
    wait 1
    tap BtnMenu)";

constexpr const char* kWatchVideo = R"(
    tap btnEx
    tap btnAddEx
    tap btnYes
    wait 5.2
    tap btnCloseAd
    tap btnOk
    wait 3.5
    key Escape)";

constexpr const char* kSpend = R"(
    tap btnEditSkater
    tap btnsWearSelect[5]
    tap btnsTex[2]
    tap BtnCheck
    tap btnYes
    key Escape
    key Escape
    wait 1
    tap btnEditTrick
    tap tableTricks[1]
    tap btnLvUp
    tap btnYes
    key Escape
    key Escape
    tap btnNameBase
    type _77
    key Return
    tap btnSetting
    tap btnLangJa
    key Escape)";

/// Five videos, and then the game is put away until it offers more.
void WatchASeries(Playtest& play) {
    constexpr float kSixHours = 6 * 3600;
    for (int video = 0; video < 5; ++video) play.run(kWatchVideo);
    // The six hours, 21600 seconds, pass in a single frame.
    play.game().runFrame(kSixHours);
    play.restart();
    play.waitForRiding();
    play.tap("BtnMenu");
    // The question does not come each time, and has to be answered before the menu can be used.
    if (play.canTap("btnReviewNo")) play.tap("btnReviewNo");
}

TEST(NewPlayer, EarnsBuysAndChangesByTapsAloneAndFindsItAllAfterARestart) {
    Playtest play;
    play.waitForRiding();
    // Read before kSpend types, as the suffix is added to whatever name the player was given.
    const std::string name = DB::instance().UserDisplayName;
    play.run(kDrawAndLand);
    for (int series = 0; series < 3; ++series) WatchASeries(play);

    play.tap("btnEx");
    for (const char* offer : {"btnExCoin", "btnExCoin", "btnExCoin", "btnExX"}) {
        play.tap(offer);
        play.tap("btnOk");
    }
    play.run("key Escape\n expect /player/coins == 300\n expect /player/x == 10");
    play.run(kSpend);

    play.restart();
    play.waitForRiding();
    const DB& db = DB::instance();
    // Fifteen videos at 50 EX bring 750. The three coin offers cost 150, 200 and 250 and the X
    // offer 150, so 100 + 750 - 600 - 150 leaves 100.
    EXPECT_EQ(db.CurrentEx, 100 + 15 * 50 - (150 + 200 + 250) - 150);
    EXPECT_EQ(db.CurrentCoin + db.GetTotalX(), 0);
    EXPECT_EQ(db.Textures.TexDecks, 2);
    EXPECT_EQ(db.dbTrick.queueTrickA.front()->Name, "Bar Whip");
    EXPECT_EQ(db.dbTrick.GetLv(db.dbTrick.queueTrickA[1]->ID, false), 10);
    EXPECT_EQ(db.UserDisplayName, name + "_77");
    EXPECT_EQ(db.Lang, "ja");
}

}  // namespace
}  // namespace velmora
