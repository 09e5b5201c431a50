/*
 * Turns texts of ten battle places into a sum and a class letter, and converts the stock of bots
 * to and from a single text. Readers of the places go through PlacesOf, so a malformed history
 * counts as ten unfought battles instead of failing. In the bot text, slashes part the records and
 * semicolons the five fields, and ParseBot replaces what it cannot accept with plain defaults.
 */
#include <fmt/format.h>

#include "platform/text/split.h"
#include "state/db.h"
#include "state/store/z_conversion_extensions.h"

namespace velmora {
namespace {

constexpr int kHistoryLength = 10;
constexpr int kLastPlace = 10;
constexpr int kNoBattle = -1;
constexpr std::size_t kBotFields = 5;
constexpr int kLowestClassNumber = 1;

/// The highest sum of ten places that a class admits.
struct ClassBand {
    std::string_view letter;
    int player;
    int bot;
};
constexpr std::array<ClassBand, 8> kClassBands = {{
    {"S", 10, 10},
    {"A", 14, 17},
    {"B", 19, 26},
    {"C", 24, 37},
    {"D", 32, 50},
    {"E", 42, 65},
    {"F", 62, 82},
    {"G", 100, 100},
}};

/// Ten battles not yet fought for a text that is no history.
std::vector<int> PlacesOf(std::string_view ranks) {
    return ParseIntList(DB::IsRankHistory(ranks) ? ranks : DB::kNoRankHistory).value();
}

// N, which GetClass gives for no history, and an empty class pass as well as the band letters.
bool IsClassLetter(std::string_view text) {
    return text.empty() || text == "N" || std::ranges::count(kClassBands, text, &ClassBand::letter) > 0;
}

/// The record comes from another player's game.
BotInfo ParseBot(std::string_view record) {
    const std::string plainTricks = DBTrick::GetStrTricksByClass(kLowestClassNumber);
    const auto fields = Split(record, ';');
    if (fields.size() != kBotFields) return {"", "", std::string(kDefaultOutfitText), plainTricks, "G"};
    return {std::string(fields[0]), std::string(fields[1]), FormatOutfit(DB::GetHashByStrWear(fields[2])),
            std::string(DBTrick::IsTrickText(fields[3]) ? fields[3] : plainTricks),
            std::string(IsClassLetter(fields[4]) ? fields[4] : "G")};
}

}  // namespace

bool DB::IsRankHistory(std::string_view ranks) {
    const auto places = ParseIntList(ranks, kHistoryLength, kNoBattle, kLastPlace);
    // The range check has to admit -1 for an unfought battle, which lets 0 through too, so 0 is
    // ruled out separately.
    return places && std::ranges::count(*places, 0) == 0;
}

// The newest place stands first, where GetLastRank reads it. Dropping the oldest keeps the length
// at ten, without which IsRankHistory would reject the text.
void DB::UpdRankHistory(int place) {
    std::vector<int> places = PlacesOf(CurrentRankHistory);
    places.pop_back();
    places.insert(places.begin(), place);
    CurrentRankHistory = FormatIntList(places);
}

int DB::GetLastRank() const {
    return PlacesOf(CurrentRankHistory).front();
}

int DB::GetSumRank(std::string_view ranks) {
    int sum = 0;
    // An unfought battle counts as tenth place, so one win and nine unfought battles give 1 + 9 *
    // 10 = 91.
    for (const int place : PlacesOf(ranks)) sum += place == kNoBattle ? kLastPlace : place;
    return sum;
}

std::string DB::GetClass(std::string_view ranks, bool isBot) {
    if (ranks == kNoRankHistory || !IsRankHistory(ranks)) return "N";
    const auto limit = isBot ? &ClassBand::bot : &ClassBand::player;
    // Finds the first band whose limit is not below the sum, so both limit columns must stay in
    // ascending order. A sum of 20 is class C for a player (19 < 20 <= 24) but B for a bot (17 <
    // 20 <= 26). The sum cannot exceed 100, the limit of G, so a band is always found.
    return std::string(std::ranges::lower_bound(kClassBands, GetSumRank(ranks), {}, limit)->letter);
}

std::string DB::GetStrBotStock() const {
    std::vector<std::string> records;
    for (const BotInfo& bot : BotStock) {
        records.push_back(
            fmt::format("{};{};{};{};{}", bot.UserName, bot.UserDisplayName, bot.StrWear, bot.StrTrick, bot.Class));
    }
    return fmt::to_string(fmt::join(records, "/"));
}

void DB::SetBotStockByStr(std::string_view text) {
    auto records = Split(text, '/');
    LogInfo(std::string(records.front()));
    // Surplus records are dropped. Missing ones become empty texts, which ParseBot turns into bots
    // without a name, and GetBot passes over those.
    records.resize(BotStock.size());
    std::ranges::transform(records, BotStock.begin(), ParseBot);
}

}  // namespace velmora
