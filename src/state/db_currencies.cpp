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

/// A saved count of 0 for these kinds is raised to the units that a new player gets.
constexpr std::array kAlwaysOwnedKinds = {70, 71, 72};

}  // namespace

int DB::AddEx(int points, float sumScore) {
    const float score = sumScore > 0 ? std::min(sumScore, kMostCountedScore) : 0;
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

void DB::UnlockJibSave(int kind, int cost, const Action& actSuccess, const Action& actFailed) {
    std::vector<int> record = ParseIntList(StrUnlockJib).value();
    for (std::size_t i = 0; i + 1 < record.size(); i += 2) {
        if (record[i] == kind) record[i + 1] = SaturatingAdd(record[i + 1], 1);
    }
    StrUnlockJib = FormatIntList(record);
    LogInfo(StrUnlockJib);
    FluctCoin(-cost, false);
    connect->SaveUnlockJib(actSuccess, actFailed);
}

bool DB::SetStrJib(std::string_view text) {
    const std::vector<int> defaults = ParseIntList(kDefaultUnlockJib).value();
    std::vector<int> record = ParseIntList(text, defaults.size(), 0, kMaxCount).value_or(std::vector<int>());
    if (record.empty()) return false;
    for (std::size_t i = 0; i < record.size(); i += 2) {
        if (record[i] != defaults[i]) return false;
        if (record[i + 1] == 0 && std::ranges::count(kAlwaysOwnedKinds, record[i]) > 0) record[i + 1] = defaults[i + 1];
    }
    for (std::size_t i = 0; i < record.size(); i += 2) {
        if (record[i + 1] > 0) dbJib.SetUnlock(record[i], record[i + 1]);
    }
    StrUnlockJib = FormatIntList(record);
    return true;
}

void DB::SaveAddPayer(int kind) {
    if (kind == kExchangeForX || kind == kExchangeForCoin) {
        int& count = kind == kExchangeForX ? CountShopX : CountShopCoin;
        if (count >= kMostCountedExchanges) return;
        ++count;
    }
    ZDatabase::WriteEnc(save_key::kExchanges, FormatIntList(std::array{payerFirstField_, CountShopX, CountShopCoin}));
}

// A record that decrypts but is malformed has been tampered with, and gets the highest prices.
void DB::loadExchangeCounts() {
    const std::string text = ZDatabase::ReadEncString(save_key::kExchanges);
    if (text.empty()) {
        SaveAddPayer(0);
        return;
    }
    const auto fields = ParseIntList(text, 3, 0, kMaxCount).value_or(std::vector{0, kMaxCount, kMaxCount});
    payerFirstField_ = fields[0];
    CountShopX = std::min(fields[1], kMostCountedExchanges);
    CountShopCoin = std::min(fields[2], kMostCountedExchanges);
}

}  // namespace velmora
