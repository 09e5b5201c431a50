/*
 * Tests the trick catalogue, levels, the jump queue, draws and the text form in which tricks are
 * saved or sent. The fixture logs a player in before each test, and the tests then set counts and
 * experience directly in the live DBTrick or feed it text. Trick 49, the plain hop, runs through
 * the expectations as the filler for a slot that can't be used. Owned tricks and levels are lists
 * indexed by trick ID, where 0 means absent.
 */
#include <set>

#include "state/player_fixture.h"
#include "state/store/z_conversion_extensions.h"

namespace velmora {
namespace {

using Ids = std::vector<int>;

class Tricks : public PlayerTest {
protected:
    void SetUp() override { logIn(); }
    // Looks the object up at each call, so a test that logs in again goes on with the player just
    // loaded.
    static DBTrick& tricks() { return db().dbTrick; }
};

// Every pointer is followed, so a null in the queue would crash here.
Ids IdsOf(const std::vector<const TrickInfo*>& tricks) {
    Ids ids;
    for (const TrickInfo* trick : tricks) ids.push_back(trick->ID);
    return ids;
}

TEST_F(Tricks, CatalogueHasSixtyNamesAndKeepsTheSurfTricksAtItsEnd) {
    std::set<std::string> names;
    for (const TrickInfo& trick : tricks().TrickInfoes) names.insert(trick.Name);
    EXPECT_EQ(names.size(), 60);
    // ID and index part at 148: that entry has ID 998, and no trick has ID 148.
    EXPECT_EQ(tricks().GetTrickInfo(998), &tricks().TrickInfoes[148]);
    EXPECT_EQ(tricks().GetTrickInfo(148), nullptr);
    EXPECT_EQ(tricks().GetTrickNextG(-1)->GetTypeText(), "GR");
    EXPECT_EQ(tricks().GetScore(999), 10);
}

TEST_F(Tricks, LevelsAreReachedAtExactlyTheseAmounts) {
    // For each score, the experience at which levels 2 to 10 begin. The steps are uneven, such as
    // 92, 92, 92 and 91 for a score of 300, so each amount is pinned by itself.
    const std::map<int, std::array<int, 9>> byScore = {{900, {192, 384, 575, 767, 959, 1150, 1342, 1534, 1725}},
                                                       {700, {159, 317, 476, 634, 792, 951, 1109, 1267, 1426}},
                                                       {500, {125, 250, 375, 500, 625, 750, 875, 1000, 1125}},
                                                       {400, {109, 217, 325, 434, 542, 650, 759, 867, 975}},
                                                       {350, {100, 200, 300, 400, 500, 600, 700, 800, 900}},
                                                       {300, {92, 184, 276, 367, 459, 551, 642, 734, 826}},
                                                       {200, {75, 150, 225, 300, 375, 450, 525, 600, 675}},
                                                       {150, {67, 134, 200, 267, 334, 400, 467, 534, 600}},
                                                       {100, {59, 117, 175, 234, 292, 350, 409, 467, 525}},
                                                       {30, {47, 94, 140, 187, 234, 280, 327, 374, 420}},
                                                       {20, {45, 90, 135, 180, 225, 270, 315, 360, 405}}};
    for (int id = 0; id < 148; ++id) {
        const auto& amounts = byScore.at(tricks().TrickInfoes[id].Score);
        for (int level = 2; level <= 10; ++level) {
            for (const int shortBy : {0, 1}) {
                // One point less must leave the trick a level lower: at a score of 350, 200 gives
                // level 3 and 199 level 2.
                tricks().TrickExps[id] = amounts[level - 2] - shortBy;
                EXPECT_EQ(static_cast<int>(tricks().GetLv(id, false)), level - shortBy) << id;
            }
        }
        tricks().ToLvMax(id);
        EXPECT_EQ(tricks().TrickExps[id], amounts.back());
    }
    tricks().Tricks[0] = 2;
    // This is well above 1725, the largest amount in the table.
    tricks().TrickExps[0] = 5000;
    EXPECT_EQ(tricks().GetScore(0), 1800);
}

TEST_F(Tricks, ExperienceGoesToEverySlotButThePlainHop) {
    // Trick 39 now fills two slots and earns twice per call: 40 + 40 = 80, then 70 + 70 more makes
    // 220.
    tricks().queueTrickA[7] = tricks().GetTrickInfo(39);
    EXPECT_EQ(tricks().AddExp(40), Ids{39});
    // The result follows the slots, naming a trick for each slot whose share raised its level.
    // Trick 39 appears twice because both shares of 70 raise it.
    EXPECT_EQ(tricks().AddExp(70), (Ids{21, 39, 43, 39}));
    EXPECT_EQ((Ids{tricks().TrickExps[21], tricks().TrickExps[39], tricks().TrickExps[49]}), (Ids{110, 220, 0}));
}

TEST_F(Tricks, QueueIsRebuiltFromWhatIsSavedAndOwned) {
    EXPECT_EQ(IdsOf(tricks().queueTrickA), (Ids{21, 39, 43, 49, 49, 49, 49, 49}));
    // A bad entry turns into a hop in its own place, as for the unowned 0 in the first case, whose
    // ninth entry is dropped. A list that is too short, as in the second case, is given up whole.
    const std::pair<const char*, Ids> cases[] = {{"43,0,21,21,49,49,49,39,43", {43, 49, 21, 21, 49, 49, 49, 39}},
                                                 {"21,39", Ids(8, 49)},
                                                 {"x,-1,999,148,123,39,,21", {49, 49, 49, 49, 49, 39, 49, 21}}};
    for (const auto& [saved, expected] : cases) {
        prefs().setString("QueueTrick", saved);
        tricks().SetQueueTrick();
        Ids handedOut;
        // Eight jumps use each slot once and bring the queue's position back to 0.
        for (int jump = 0; jump < 8; ++jump) handedOut.push_back(tricks().GetTrickNextA(true)->ID);
        EXPECT_EQ(handedOut, expected);
        EXPECT_EQ(tricks().currentQueueA, 0);
    }
    prefs().remove("QueueTrick");
    // With no saved queue, the slots are filled from the owned tricks in the order of their IDs,
    // so of ten owned the first eight are taken.
    std::fill_n(tricks().Tricks.begin(), 10, 1);
    tricks().SetQueueTrick();
    EXPECT_EQ(IdsOf(tricks().queueTrickA), (Ids{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(Tricks, ARepeatedSlotScoresLessAndRecovers) {
    // A call gives the ratio from before its own effect. Use drops the slot to 0.3 for the next
    // call and a jump without it adds 0.1, hence 0.3, 0.4 and 0.5 at the end.
    const std::pair<bool, float> jumps[] = {{true, 1},     {true, 0.3f},  {true, 0.3f},
                                            {false, 0.3f}, {false, 0.4f}, {true, 0.5f}};
    for (const auto& [used, ratio] : jumps) EXPECT_FLOAT_EQ(tricks().GetRepeRatio(2, used), ratio);
    // Jumps counted for slot 0 let slot 2 recover as well. Seven would do from 0.3, and the ratio
    // stops at 1.
    for (int jump = 0; jump < 20; ++jump) tricks().GetRepeRatio(0, false);
    EXPECT_FLOAT_EQ(tricks().GetRepeRatio(2, true), 1);
    db().SwitchAutoManual(0);
    EXPECT_EQ(tricks().GetRepeRatio(2, true), 1);
}

TEST_F(Tricks, DrawsArePaidSavedAndWeightedByRarity) {
    EXPECT_TRUE(tricks().IsUnknowTrick());
    tricks().GetGachaResult(1, 0, {}, {});
    EXPECT_EQ(tricks().GachaResults, Ids{8});
    EXPECT_FALSE(tricks().IsUnknowTrick());

    db().AddX(130, true);
    tricks().GetGachaResult(99'000, 100, {}, {});
    logIn();
    // Bound after the login, so these are the counts read back from the disk.
    const auto& owned = tricks().Tricks;
    EXPECT_EQ(db().GetTotalX(), 30);
    EXPECT_NEAR(owned[0], 1000, 120);
    // The expected counts add up to about the number drawn: 1000 + 5 * 1200 + 43 * 2140 = 99020.
    // The hop, 49, is never drawn and stays at 1.
    for (int id = 1; id <= 48; ++id) EXPECT_NEAR(owned[id], id <= 5 ? 1200 : 2140, 180) << id;
    EXPECT_EQ(owned[49], 1);
}

TEST_F(Tricks, BotsOfEachClassKeepToTheirRules) {
    const struct {
        int number, firstTrick, mostTricks, lowestLevel, highestLevel;
    } classes[] = {{2, 37, 3, 1, 4},  {3, 21, 8, 1, 10}, {4, 11, 8, 5, 10}, {5, 3, 8, 10, 10},
                   {6, 0, 8, 10, 10}, {7, 0, 8, 10, 15}, {8, 0, 8, 10, 20}};
    for (const auto& c : classes) {
        std::set<int> ids, levels;
        for (int bot = 0; bot < 200; ++bot) {
            Ids set = ParseIntList(DBTrick::GetStrTricksByClass(c.number)).value();
            // Gives every list the same length, so that the indexes up to 122 exist and the zeros
            // can be counted.
            set.resize(123);
            EXPECT_LE(123 - std::ranges::count(set, 0), c.mostTricks);
            // Takes the hop out after the count above, so its level of 1 doesn't pass for the
            // lowest level of the class.
            EXPECT_LE(std::exchange(set[49], 0), 1);
            for (int id = 0; id < 123; ++id) {
                if (set[id] == 0) continue;
                ids.insert(id);
                levels.insert(set[id]);
            }
        }
        // These are equalities, not bounds: the 200 bots must between them reach the lowest ID and
        // both ends of the level range.
        EXPECT_EQ((Ids{*ids.begin(), *levels.begin(), *levels.rbegin()}),
                  (Ids{c.firstTrick, c.lowestLevel, c.highestLevel}));
    }
    EXPECT_EQ(IdsOf(tricks().GetTrickQueueByStr(DBTrick::GetStrTricksByClass(1))),
              (Ids{49, 126, 127, 128, 129, 130, 131, 132}));
}

TEST_F(Tricks, AnotherPlayersMalformedTextGivesPlainHopsAtLevelOne) {
    Ids levels(150);
    levels[3] = 12;
    levels[60] = 5;
    EXPECT_EQ(IdsOf(tricks().GetTrickQueueByStr(FormatIntList(levels))), (Ids{3, 60, 49, 49, 49, 49, 49, 49}));
    // The levels follow the queue's order. Trick 60 has its slot, yet its level reads as 1.
    EXPECT_EQ(DBTrick::GetTrickQueueLvByStr(FormatIntList(levels)), (Ids{12, 1, 1, 1, 1, 1, 1, 1}));

    // Without its leading 0 the text starts at the comma, so each prefix below replaces the first
    // number. "1,1" instead makes the list one entry too long.
    const std::string rest = FormatIntList(levels).substr(1);
    for (const std::string& text :
         {std::string(), std::string("5,5"), "x" + rest, "-1" + rest, "2000000000" + rest, "1,1" + rest}) {
        // A single bad number discards the whole text: tricks 3 and 60, still in it, don't appear.
        EXPECT_EQ(IdsOf(tricks().GetTrickQueueByStr(text)), Ids(8, 49));
        EXPECT_EQ(DBTrick::GetTrickQueueLvByStr(text), Ids(8, 1));
    }
}

}  // namespace
}  // namespace velmora
