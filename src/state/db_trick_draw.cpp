/*
 * Draws tricks for the player and makes up trick lists for bots. A draw picks through the tier
 * table, records the result in `GachaResults`, adds a copy in `Tricks` and ends with a save;
 * `DrawChance` computes from the same table, so odds and draws change together. A bot's list is a
 * text with one level per catalogue position, and the queue functions turn such a text back into
 * tricks and levels.
 */
#include <algorithm>
#include <span>

#include "state/connect.h"
#include "state/db.h"
#include "state/store/z_conversion_extensions.h"

namespace velmora {
namespace {

using Levels = std::array<int, DBTrick::kTrickCount>;

constexpr int kFreeDrawTrick = 8;
constexpr int kStartingAirTricks = 3;

/// A roll of 1 to 99 wins a trick of the first tier that it does not exceed.
struct DrawTier {
    int highestRoll, firstTrick, lastTrick;
};
// Rolls 1, 2-7 and 8-99 lead to trick 0, tricks 1-5 and tricks 6-48. The tiers must rise in both
// roll and trick number, because `DrawTrick` searches them by roll and `DrawChance` stops at the
// first that reaches the trick.
constexpr std::array<DrawTier, 3> kDrawTiers = {{{1, 0, 0}, {7, 1, 5}, {99, 6, 48}}};

int DrawTrick() {
    const int roll = app().random().integer(1, kDrawTiers.back().highestRoll);
    // Roll 7 still lands in the second tier, roll 8 in the third. The roll's upper bound is the
    // last tier's own, so the search cannot run past the table.
    const DrawTier& tier = *std::ranges::lower_bound(kDrawTiers, roll, {}, &DrawTier::highestRoll);
    return app().random().integer(tier.firstTrick, tier.lastTrick);
}

constexpr int kClassG = 1;
constexpr int kClassF = 2;
constexpr int kClassE = 3;
constexpr int kClassS = 8;
constexpr std::array kClassFTricks = {37, 42, DBTrick::kPlainHop};
constexpr int kClassFHighestLevel = 4;
constexpr int kFirstGrind = 123;
constexpr std::array kBotGrinds = {126, 127, 128, 129, 130, 131, 132};

/// A bot of class E to S walks the catalogue, best trick first, and takes each by chance until it has eight.
struct BotRule {
    int firstTrick;
    float chance;
    int lowestLevel, highestLevel;
};
constexpr std::array<BotRule, 6> kBotRules = {{
    {21, 0.2f, 1, 10},  // E
    {11, 0.2f, 5, 10},  // D
    {3, 0.2f, 10, 10},  // C
    {0, 0.4f, 10, 10},  // B
    {0, 0.6f, 10, 15},  // A
    {0, 1.0f, 10, 20},  // S
}};

void PickByRule(const BotRule& rule, Levels& levels) {
    int picks = 0;
    // At a chance of 0.2 about one trick in five is taken, so eight picks cover some forty
    // positions; at 1.0 they are tricks 0 to 7. The walk can also end with fewer than eight.
    for (int id = rule.firstTrick; id < kFirstGrind && picks < DBTrick::kQueueSlots; ++id) {
        if (!app().random().chance(rule.chance)) continue;
        levels[id] = app().random().integer(rule.lowestLevel, rule.highestLevel);
        ++picks;
    }
}

std::optional<std::vector<int>> ParseTrickText(std::string_view text) {
    return ParseIntList(text, DBTrick::kTrickCount, 0, DBTrick::kMaxCopies);
}

}  // namespace

void DBTrick::GetGachaResult(int count, int cost, const Action& actSuccess, const Action& actFailed) {
    DB& db = DB::instance();
    if (cost > 0) db.PayX(cost, false);
    GachaResults.assign(count, kFreeDrawTrick);
    for (int& id : GachaResults) {
        if (cost > 0) id = DrawTrick();
        // A trick drawn twice gains two copies. At the cap the count stays put, yet the draw still
        // appears in `GachaResults`.
        Tricks[id] = std::min(Tricks[id] + 1, kMaxCopies);
    }
    setStrTrick();
    db.connect->SaveTrick(actSuccess, actFailed);
}

float DBTrick::DrawChance(int id) {
    int lowerRolls = 0;
    for (const DrawTier& tier : kDrawTiers) {
        // The rolls of this tier alone: 7 - 1 = 6 for the second. Its five tricks share them, so
        // each has 6 / (99 * 5), about 1.2 percent.
        const int rolls = tier.highestRoll - std::exchange(lowerRolls, tier.highestRoll);
        const int outcomes = kDrawTiers.back().highestRoll * (tier.lastTrick - tier.firstTrick + 1);
        if (id <= tier.lastTrick) return static_cast<float>(rolls) / static_cast<float>(outcomes);
    }
    return 0;
}

bool DBTrick::IsUnknowTrick() const {
    const auto isOwned = [](int copies) { return copies > 0; };
    // Counts tricks, not copies: one owned five times adds one. `kPlainHop` is used as a length
    // here, so it and all later positions are left out.
    return std::ranges::count_if(std::span(Tricks).first(kPlainHop), isOwned) == kStartingAirTricks;
}

std::string DBTrick::GetStrTricksByClass(int classNumber) {
    Levels levels{};
    if (classNumber == kClassG) {
        levels[kPlainHop] = 1;
    } else if (classNumber == kClassF) {
        for (const int id : kClassFTricks) levels[id] = app().random().integer(1, kClassFHighestLevel);
    } else if (classNumber >= kClassE && classNumber <= kClassS) {
        PickByRule(kBotRules[classNumber - kClassE], levels);
    }
    // Class F may have rolled up to 4 for the plain hop; it is held to 1, and a 0 stays 0.
    levels[kPlainHop] = std::min(levels[kPlainHop], 1);
    for (const int id : kBotGrinds) levels[id] = 1;
    return FormatIntList(levels);
}

int DBTrick::HighestBotLevel(int classNumber) {
    if (classNumber == kClassF) return kClassFHighestLevel;
    if (classNumber >= kClassE && classNumber <= kClassS) return kBotRules[classNumber - kClassE].highestLevel;
    return 1;
}

bool DBTrick::IsTrickText(std::string_view text) {
    return ParseTrickText(text).has_value();
}

std::vector<const TrickInfo*> DBTrick::GetTrickQueueByStr(std::string_view text) const {
    const auto levels = ParseTrickText(text).value_or(std::vector<int>());
    std::vector<const TrickInfo*> tricks;
    for (std::size_t position = 0; position < levels.size(); ++position) {
        if (levels[position] > 0) tricks.push_back(&TrickInfoes[position]);
    }
    // A text that does not parse gives an empty list, which becomes a queue of plain hops only.
    if (tricks.size() < kQueueSlots) tricks.resize(kQueueSlots, plainHop());
    return tricks;
}

std::vector<int> DBTrick::GetTrickQueueLvByStr(std::string_view text) {
    auto levels = ParseTrickText(text).value_or(std::vector<int>());
    levels.resize(kPlainHop + 1);
    // Closing the gaps puts the levels in the order in which `GetTrickQueueByStr` lists the tricks
    // up to the plain hop: 0,3,0,5 becomes 3,5. Missing levels are then filled with 1.
    std::erase(levels, 0);
    if (levels.size() < kQueueSlots) levels.resize(kQueueSlots, 1);
    return levels;
}

}  // namespace velmora
