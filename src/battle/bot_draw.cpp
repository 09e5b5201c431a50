// The draw of a battle room's bots: the part of Connect that needs the roster.

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "battle/bot_roster.h"
#include "state/action.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr int kLowestBotClass = 1;
constexpr int kHighestClass = kClassLetters.size() - 1;
constexpr int kSlotDrawsPerBot = 100;

constexpr std::string_view kVowels = "AIUEO";
constexpr std::string_view kConsonants = "BCDFGHJKLMNPQRSTVWXYZ";
constexpr std::string_view kConsonantsAndMarks = "BCDFGHJKLMNPQRSTVWXYZ-.";

/// Class index and slot.
using Account = std::pair<int, int>;

// The class is drawn from two below the player's to one above, then clamped: player class 0 gives
// -2 to 1, so always 1, while class 8 gives 6, 7 or 8. An account already in `taken` is drawn
// again within the same class; after 100 draws without a free one the result is empty.
std::optional<Account> DrawAccount(const Bots& roster, int playerClass, std::set<Account>& taken) {
    Random& random = app().random();
    const int botClass = std::clamp(playerClass + random.integer(-2, 1), kLowestBotClass, kHighestClass);
    const int lastSlot = static_cast<int>(roster.UserNames[botClass].size()) - 1;
    for (int draw = 0; draw < kSlotDrawsPerBot; ++draw) {
        const Account account{botClass, random.integer(0, lastSlot)};
        if (taken.insert(account).second) return account;
    }
    return std::nullopt;
}

// Like players, the weaker bots mostly keep the string of capitals that a new account is given.
std::string DrawDisplayName(const Bots& roster, int botClass, std::string_view wear) {
    Random& random = app().random();
    // The draw runs from 0 to 7: class 1 gets capitals for 2 to 7, six cases in eight, and classes
    // 7 and 8 never do.
    if (random.integer(0, kHighestClass - 1) > botClass) return Connect::GenRandomString(random.integer(4, 8), true);
    if (random.value() <= 0.7f) return Connect::genRandomName();
    // An outfit text that starts with neither 0 nor 1 leaves the choice to a coin toss.
    const bool isMale = wear.starts_with('0') || (!wear.starts_with('1') && random.value() > 0.5f);
    return random.pick(isMale ? roster.SomeMaleNames : roster.SomeFemaleNames);
}

/// All small, capitalised (also after a point), or left in capitals.
void DrawLetterCase(std::string& name) {
    const float style = app().random().value();
    if (style >= 0.7f) return;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // With a style of 0.5, "KA.OR" becomes "Ka.Or"; with 0.05 it becomes "ka.or".
        const bool staysCapital = style > 0.1f && (i == 0 || name[i - 1] == '.');
        if (!staysCapital) name[i] = static_cast<char>(std::tolower(name[i]));
    }
}

}  // namespace

// Overwrites BotStock in place; `taken` spans the whole loop so that no two bots share an account.
// If a draw fails, the bots before it are already replaced, the rest keep their old data, and
// actFailed runs instead of actSuccess.
void Connect::AutoGetBotPlayers(const Action& actSuccess, const Action& actFailed) const {
    DB& db = DB::instance();
    const auto playerClass = static_cast<int>(kClassLetters.find(DB::GetClass(db.CurrentRankHistory, false)));
    const Bots roster;
    std::set<Account> taken;
    for (BotInfo& bot : db.BotStock) {
        const std::optional<Account> account = DrawAccount(roster, playerClass, taken);
        if (!account) return RunIfSet(actFailed);
        const auto [botClass, slot] = *account;
        const std::string& wear = roster.Wears[botClass][slot];
        std::string displayName = DrawDisplayName(roster, botClass, wear);
        bot = BotInfo(roster.UserNames[botClass][slot], std::move(displayName), wear,
                      DBTrick::GetStrTricksByClass(botClass), std::string(1, kClassLetters[botClass]));
    }
    RunIfSet(actSuccess);
}

// Vowels and consonants alternate from a random start; a mark can stand in for a consonant, but
// not as the first character.
std::string Connect::genRandomName() {
    Random& random = app().random();
    const int length = random.integer(3, 6);
    std::string name;
    for (bool isVowel = random.value() > 0.5f; std::ssize(name) < length; isVowel = !isVowel) {
        name += random.pick(isVowel ? kVowels : name.empty() ? kConsonants : kConsonantsAndMarks);
    }
    // A closing point gets one more consonant, "KA." becoming "KA.T", so a name can be one longer
    // than drawn. This comes before the letter case, which must cover the new letter too.
    if (name.ends_with('.')) name += random.pick(kConsonants);
    DrawLetterCase(name);
    return name;
}

}  // namespace velmora
