// The input is tried as each of the texts that other players send: an outfit, a trick text and a bot stock.

#include <memory>

#include "fuzz/bare_game.h"
#include "fuzz/targets.h"
#include "state/db.h"

namespace velmora::fuzz {
namespace {

constexpr std::size_t kQueueLength = 8;

// Comparing after a round trip shows both that the outfit can be parsed and that its text loses
// nothing.
void ReadOutfit(std::string_view text) {
    const Outfit outfit = DB::GetHashByStrWear(text);
    Require(ParseOutfit(FormatOutfit(outfit)) == outfit, "any text gives an outfit that can be worn");
}

void ReadTricks(std::string_view text) {
    const auto tricks = DB::instance().dbTrick.GetTrickQueueByStr(text);
    Require(tricks.size() >= kQueueLength && std::ranges::count(tricks, nullptr) == 0, "any text fills a trick queue");
    const auto levels = DBTrick::GetTrickQueueLvByStr(text);
    // The size is tested first because the minimum of an empty range is undefined.
    Require(levels.size() >= kQueueLength && std::ranges::min(levels) >= 1, "every queued trick has a level");
}

void ReadBotStock(std::string_view text) {
    DB& db = DB::instance();
    db.SetBotStockByStr(text);
    // A copy, because the stock in the DB is written over below and then compared with this one.
    const auto stock = db.BotStock;
    for (const BotInfo& bot : stock) {
        Require(ParseOutfit(bot.StrWear) && DBTrick::IsTrickText(bot.StrTrick), "every bot can be dressed and ride");
    }
    db.SetBotStockByStr(db.GetStrBotStock());
    Require(db.BotStock == stock, "the next master client hands on the same bots");
}

}  // namespace

Feed TextsTarget() {
    // One game serves all inputs of this feed, so what one leaves in the DB is there for the next.
    // A std::function must be copyable, and its copies share the game through the pointer.
    return [game = std::make_shared<BareGame>()](std::string_view text) {
        ReadOutfit(text);
        ReadTricks(text);
        ReadBotStock(text);
    };
}

}  // namespace velmora::fuzz
