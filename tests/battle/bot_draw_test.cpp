/*
 * Checks the roster of bots, the draw of nine of them for a given rank history, and the names that
 * are made up at random. The roster is compared row by row with fixed counts, so a change to its
 * accounts needs a change to the table. Draws and names differ from run to run, so they are
 * repeated and judged by rules that hold for all of them.
 */
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "battle/bot_roster.h"
#include "platform/text/user_id.h"
#include "state/connect.h"
#include "state/db.h"
#include "support/test_app.h"

namespace velmora {
namespace {

TEST(BotRoster, HasDistinctSoundAccountsInTheirProportions) {
    // Accounts, default outfits, men, women.
    const std::array<int, 4> expected[] = {{0, 0, 0, 0},     {60, 36, 44, 13}, {60, 38, 44, 13},
                                           {59, 15, 29, 18}, {60, 8, 23, 17},  {60, 5, 23, 17},
                                           {59, 6, 21, 19},  {58, 5, 19, 20},  {38, 2, 11, 11}};
    const Bots roster;
    std::set<std::string> ids;
    for (std::size_t row = 0; row < kClassLetters.size(); ++row) {
        std::array<int, 4> counted{};
        for (const std::string& wear : roster.Wears[row]) {
            const int body = ParseOutfit(wear).value().Persons;
            // Bodies other than 0 and 1 count as accounts only: the second row has 60 accounts,
            // but 44 + 13 = 57 men and women.
            counted = {counted[0] + 1, counted[1] + DB::IsWearDefault(wear), counted[2] + (body == 0),
                       counted[3] + (body == 1)};
        }
        EXPECT_EQ(counted, expected[row]) << kClassLetters[row];
        ids.insert(roster.UserNames[row].begin(), roster.UserNames[row].end());
    }
    // This is the sum of the accounts column, 60 + 60 + 59 + 60 + 60 + 59 + 58 + 38. An id that
    // appeared twice, even in different rows, would make the set smaller.
    EXPECT_EQ(std::ranges::count_if(ids, IsUserId), 454);
}

TEST(BotDraw, GivesNineDifferentBotsNearThePlayersClass) {
    const struct {
        std::string_view history;
        std::set<std::string> classes;
    } cases[] = {
        {DB::kNoRankHistory, {"G"}},
        {"9,9,9,9,9,9,9,9,9,9", {"G", "F"}},
        {"3,3,3,3,3,3,3,3,3,3", {"F", "E", "D", "C"}},
        {"1,1,1,1,1,1,1,1,1,1", {"B", "A", "S"}},
    };
    const TestApp game;
    DB& db = DB::instance();
    for (const auto& c : cases) {
        db.CurrentRankHistory = c.history;
        std::set<std::string> classes;
        for (int draw = 0; draw < 10; ++draw) {
            Connect().AutoGetBotPlayers({}, [] { ADD_FAILURE(); });
            std::set<std::string> ids;
            for (const BotInfo& bot : db.BotStock) {
                ids.insert(bot.UserName);
                classes.insert(bot.Class);
            }
            EXPECT_EQ(ids.size(), 9);
        }
        // The 10 x 9 = 90 bots of a case are pooled. Every listed class must turn up among them,
        // and no other.
        EXPECT_EQ(classes, c.classes);
    }
}

TEST(BotDraw, MadeUpNamesAreWellFormed) {
    const TestApp game;
    const std::regex wellFormed(R"([a-z][a-z.-]{1,5}[a-z-]|[A-Z][A-Z.-]{1,5}[A-Z-]|[A-Z]([a-z-]|\.[A-Z]){1,6})");
    for (int i = 0; i < 2000; ++i) {
        const std::string name = Connect::genRandomName();
        // The third pattern alone would let through names of 2 to 13 characters, as a point with
        // its capital counts as one step, so the length needs its own check.
        EXPECT_TRUE(std::regex_match(name, wellFormed) && name.size() >= 3 && name.size() <= 7) << name;
    }
}

}  // namespace
}  // namespace velmora
