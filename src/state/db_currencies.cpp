/*
 * Changes the player's EX, X, coins and exchange counts in memory and then has them saved. EX and
 * the exchange counts are written through ZDatabase, whereas X and coins are handed to connect.
 * Additions saturate instead of overflowing, and callers that pass isSave as false must see to the
 * saving themselves.
 */
#include "platform/storage/preferences.h"
#include "state/connect.h"
#include "state/counts.h"
#include "state/db.h"
#include "state/store/save_keys.h"
#include "state/store/z_database.h"

namespace velmora {
namespace {

constexpr int kTricksPerEx = 4;
constexpr int kMostCountedTricks = 20;
constexpr float kScorePerEx = 2000;
constexpr float kMostCountedScore = 10000;
constexpr int kMostCountedExchanges = 17;

}  // namespace

int DB::AddEx(int points, float sumScore) {
    // A score that is negative or not a number becomes 0 here, which keeps the cast to int below
    // well defined.
    const float score = sumScore > 0 ? std::min(sumScore, kMostCountedScore) : 0;
    // Each part is capped and rounded down by itself: a score of 5000 gives 2 and 11 points give
    // 2, so the gain is 4. The most that one call can give is 5 + 5 = 10.
    const int gain = static_cast<int>(score / kScorePerEx) + std::min(points, kMostCountedTricks) / kTricksPerEx;
    AddExNum(gain);
    return gain;
}

void DB::AddExNum(int amount) {
    CurrentEx = SaturatingAdd(CurrentEx, amount);
    ZDatabase::WriteEnc(save_key::kEx, CurrentEx);
}

int DB::GetTotalX() const {
    return SaturatingAdd(CurrentFreeX, CurrentChargedX);
}

// Spends free X before charged X: 50 from 30 free and 100 charged leaves 0 and 80. The caller must
// have checked the amount against GetTotalX, as the charged balance takes whatever is left over.
void DB::PayX(int amount, bool isSave, const Action& actSuccess, const Action& actFailed) {
    const int fromFree = std::min(amount, CurrentFreeX);
    CurrentFreeX -= fromFree;
    CurrentChargedX -= amount - fromFree;
    if (isSave) connect->SaveX(actSuccess, actFailed);
}

void DB::AddX(int amount, bool isFree, const Action& actSuccess, const Action& actFailed) {
    int& balance = isFree ? CurrentFreeX : CurrentChargedX;
    balance = SaturatingAdd(balance, amount);
    connect->SaveX(actSuccess, actFailed);
}

void DB::FluctCoin(int amount, bool isSave) {
    CurrentCoin = SaturatingAdd(CurrentCoin, amount);
    if (isSave) connect->SaveCoin();
}

// A kind that is neither exchange changes no count and merely writes the record, which is how
// loadExchangeCounts uses it. Once a count is at 17, the call returns without writing.
void DB::SaveAddPayer(int kind) {
    if (kind == kExchangeForX || kind == kExchangeForCoin) {
        int& count = kind == kExchangeForX ? CountShopX : CountShopCoin;
        if (count >= kMostCountedExchanges) return;
        ++count;
    }
    ZDatabase::WriteEnc(save_key::kExchanges, FormatIntList(std::array{payerFirstField_, CountShopX, CountShopCoin}));
}

// A record that is malformed, or does not decrypt, has been tampered with, and gets the highest prices. One that
// does not decrypt has been set aside, and is written again so that the next start finds the same prices.
void DB::loadExchangeCounts() {
    // Presence has to be noted before the read, because a text that does not decrypt loses its key
    // during that read.
    const bool wasStored = prefs().has(save_key::kExchanges);
    const std::string text = ZDatabase::ReadEncString(save_key::kExchanges);
    const bool isUnreadable = wasStored && !prefs().has(save_key::kExchanges);
    if (text.empty() && !isUnreadable) {
        SaveAddPayer(0);
        return;
    }
    const auto fields = ParseIntList(text, 3, 0, kMaxCount).value_or(std::vector{0, kMaxCount, kMaxCount});
    payerFirstField_ = fields[0];
    // Larger stored counts are accepted and cut to 17, and so is the fallback above.
    CountShopX = std::min(fields[1], kMostCountedExchanges);
    CountShopCoin = std::min(fields[2], kMostCountedExchanges);
    if (isUnreadable) SaveAddPayer(0);
}

}  // namespace velmora
