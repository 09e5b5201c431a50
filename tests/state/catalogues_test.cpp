/*
 * Checks the trick and park object catalogues entry by entry against tables written out here. The
 * tables are compact, with ranges of ids or the kinds at which a value changes, and loops expand
 * them and walk the catalogue in step. Order and number of entries are therefore checked along
 * with the values, and a deliberate change to a catalogue needs the same change here.
 */
#include <set>

#include "state/player_fixture.h"

namespace velmora {
namespace {

using Type = TrickInfo::TrickType;

class Catalogues : public PlayerTest {
protected:
    void SetUp() override { start(); }
};

TEST_F(Catalogues, EveryTrickHasTheStarsKindScoreAndClipOfItsRange) {
    using enum Type;
    // Both ends are included: {10, 12, 3, WHIP, 500} covers tricks 10, 11 and 12. The rows must
    // follow the catalogue's order, since the loop below pairs them with positions and not by
    // looking up an id.
    const struct {
        int first, last, star;
        Type type;
        int score;
    } ranges[] = {
        {0, 0, 5, FRONT, 900},     {1, 1, 4, FRONT, 700},     {2, 2, 4, BRI, 700},       {3, 4, 4, WHIP, 700},
        {5, 5, 4, BRI, 700},       {6, 6, 3, FRONT, 500},     {7, 7, 3, BRI, 500},       {8, 8, 3, HANDLE, 500},
        {9, 9, 3, ACTION, 500},    {10, 12, 3, WHIP, 500},    {13, 13, 3, ACTION, 500},  {14, 14, 3, HANDLE, 500},
        {15, 16, 3, GRAB, 500},    {17, 18, 3, ACTION, 400},  {19, 21, 2, BRI, 300},     {22, 24, 2, WHIP, 300},
        {25, 26, 2, HANDLE, 300},  {27, 27, 2, HANDLE, 350},  {28, 28, 2, HANDLE, 300},  {29, 30, 2, GRAB, 300},
        {31, 34, 2, ACTION, 300},  {35, 35, 2, GRAB, 200},    {36, 38, 1, HANDLE, 150},  {39, 40, 1, WHIP, 150},
        {41, 43, 1, GRAB, 150},    {44, 47, 1, ACTION, 100},  {48, 48, 1, ACTION, 30},   {49, 49, 1, ACTION, 20},
        {50, 53, 3, ACTION, 20},   {54, 102, 2, ACTION, 20},  {103, 122, 1, ACTION, 20}, {123, 124, 3, GRIND, 400},
        {125, 126, 5, GRIND, 200}, {127, 127, 4, GRIND, 200}, {128, 147, 1, GRIND, 200}, {998, 998, 1, OTHER, 50},
        {999, 999, 1, OTHER, 50},
    };
    // The index is the trick id, from 0 to 48, so an entry put in or taken out shifts the clip of
    // each later trick. Index 36, for example, is BarSpin.
    const char* const airClips[] = {
        "BackFlipFrontScooterFlip",
        "NothingFrontScooterFlip",
        "DoubleBriFlip",
        "FullWhip",
        "QuadTailWhip",
        "BriWhip",
        "FrontScooterFlip",
        "BriTwist",
        "BarWhip",
        "Decade",
        "KicklessRewind",
        "FingerWhip",
        "TripleTailWhip",
        "Superman",
        "QuadBarSpin",
        "Seatbelt",
        "Cannonball",
        "Invert",
        "Nothing",
        "Umbrella",
        "InwardBriFlip",
        "BriFlip",
        "Unless",
        "NollieTailWhip",
        "DoubleTailWhip",
        "BarTwist",
        "BarRewind",
        "TripleBarSpin",
        "DoubleBarSpin",
        "Toboggan",
        "Benihana",
        "Tabletop",
        "Turndown",
        "NoFootCanCan",
        "TuckNoHander",
        "MelonGrab",
        "BarSpin",
        "NollieBarSpin",
        "OppoBarSpin",
        "TailWhip",
        "HeelWhip",
        "ClampGrab",
        "TailGrab",
        "DeckGrab",
        "OneHander",
        "NoFooter",
        "CanCan",
        "NacNac",
        "Nollie",
    };
    const auto clipOf = [&](int id) -> std::string {
        const std::pair<int, const char*> named[] = {{123, "GrindToothpick"}, {124, "GrindIcepick"},
                                                     {125, "GrindFeeble"},    {126, "GrindSmith"},
                                                     {998, "SurfGrind"},      {999, "SurfJump"}};
        // The order of these checks matters: ids above 48 would run past airClips, and the special
        // names must be tried before the general one. So 49 gives BunnyHop, 125 GrindFeeble, 127
        // plain Grind and 998 SurfGrind.
        if (id <= 48) return airClips[id];
        if (id <= 122) return "BunnyHop";
        for (const auto& [named_id, clip] : named) {
            if (named_id == id) return clip;
        }
        return "Grind";
    };

    const DBTrick& tricks = db().dbTrick;
    ASSERT_EQ(tricks.TrickInfoes.size(), 150);
    // Runs on across the ranges. It equals the id up to 147; then 998 and 999 sit at positions 148
    // and 149.
    int position = 0;
    for (const auto& range : ranges) {
        for (int id = range.first; id <= range.last; ++id, ++position) {
            const TrickInfo& trick = tricks.TrickInfoes.at(position);
            EXPECT_EQ(trick.ID, id);
            EXPECT_EQ(trick.Star, range.star) << id;
            EXPECT_EQ(trick.Type, range.type) << id;
            EXPECT_EQ(trick.Score, range.score) << id;
            EXPECT_EQ(trick.MotionName, clipOf(id)) << id;
        }
    }
    // Checks the table itself: if its ranges covered fewer than 150 tricks, some entries would
    // have gone unchecked.
    EXPECT_EQ(position, 150);

    // One name for all the further plain hops, one for the grinds from 130; all others have their own.
    std::set<std::string> names;
    for (const TrickInfo& trick : tricks.TrickInfoes) {
        const bool shares = (trick.ID > 49 && trick.ID <= 122) || (trick.ID > 130 && trick.ID <= 147);
        // insert() reports true for a name not seen before, so it must be the opposite of shares.
        // Trick 49 brings in its name and counts as new, while 50 to 122 repeat it; likewise 130
        // and then 131 to 147. This relies on the first bearer coming first.
        EXPECT_NE(names.insert(trick.Name).second, shares) << trick.ID;
    }
    // The set shows only that a name was seen earlier, not whose it was, so one trick of each
    // group is compared with its first bearer.
    EXPECT_EQ(tricks.TrickInfoes[50].Name, tricks.TrickInfoes[49].Name);
    EXPECT_EQ(tricks.TrickInfoes[147].Name, tricks.TrickInfoes[130].Name);
}

TEST_F(Catalogues, EveryParkObjectKindHasItsPriceStockAndSize) {
    // Maps a kind to its price and stock. Kind 67 costs 10 with 10 in stock, while 64 and 66 have
    // a price but a stock of 0. Kinds not listed are expected to be free with a stock of 999.
    const std::map<int, std::pair<int, int>> sold = {
        {42, {10, 5}}, {43, {10, 5}},  {59, {200, 1}}, {60, {60, 1}},  {61, {80, 1}},   {62, {100, 1}},
        {63, {80, 1}}, {64, {100, 0}}, {65, {100, 1}}, {66, {100, 0}}, {67, {10, 10}},  {68, {10, 5}},
        {69, {10, 5}}, {70, {10, 5}},  {71, {100, 1}}, {72, {100, 1}}, {511, {100, 1}},
    };
    // Each size holds from its kind up to the next one listed.
    const std::map<int, float> sizes = {
        {0, 4},    {1, 8},    {2, 12},   {3, 4},    {4, 8},    {5, 4},    {14, 9},   {16, 4},   {17, 8},   {19, 11},
        {20, 4},   {21, 8},   {22, 12},  {23, 16},  {24, 20},  {25, 4},   {26, 8},   {27, 12},  {28, 16},  {29, 20},
        {30, 4},   {32, 8},   {34, 12},  {35, 4},   {36, 8},   {37, 12},  {38, 16},  {39, 20},  {40, 34},  {41, 4},
        {42, 8},   {56, 48},  {57, 56},  {59, 2},   {60, 4},   {61, 8},   {62, 12},  {63, 10},  {64, 20},  {65, 14},
        {66, 18},  {67, 10},  {69, 12},  {70, 4},   {71, 12},  {72, 10},  {73, 8},   {75, 4},   {500, 16}, {501, 12},
        {502, 20}, {503, 32}, {505, 22}, {507, 18}, {508, 28}, {509, 26}, {510, 34}, {511, 56}, {512, 12},
    };
    std::vector<int> kinds;
    for (int kind = 0; kind <= 549; ++kind) {
        // Kinds have gaps: 0 to 44, 56 and 57, 59 to 99 and 500 to 549 give 45 + 2 + 41 + 50 =
        // 138.
        if (kind <= 44 || kind == 56 || kind == 57 || (kind >= 59 && kind <= 99) || kind >= 500) kinds.push_back(kind);
    }
    ASSERT_EQ(kinds.size(), 138);

    const auto& catalogue = db().dbJib.defaultJibStockInfoes;
    // Stops the test on a mismatch, because the loop indexes the catalogue without a bounds check.
    ASSERT_EQ(catalogue.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int kind = kinds[i];
        const JibStockInfo& entry = catalogue[i];
        const auto price = sold.find(kind);
        EXPECT_EQ(entry.IdPrefab, kind);
        EXPECT_EQ(entry.Cost, price == sold.end() ? 0 : price->second.first) << kind;
        EXPECT_EQ(entry.Stock, price == sold.end() ? 999 : price->second.second) << kind;
        // A fresh catalogue has nothing used up, even where the stock is 0.
        EXPECT_EQ(entry.Remain, entry.Stock) << kind;
        // upper_bound() finds the first listed kind above this one, and the entry before it
        // applies. Kind 44 finds 56 and steps back to 42, so its size is 8; kind 549 finds the end
        // and steps back to 512, size 12. The entry for kind 0 must stay, or there would be
        // nothing to step back to.
        EXPECT_EQ(entry.Size, std::prev(sizes.upper_bound(kind))->second) << kind;
    }
}

}  // namespace
}  // namespace velmora
