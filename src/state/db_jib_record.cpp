/*
 * Keeps StrUnlockJib, a flat list of alternating kinds and counts, in step with loads and
 * purchases. SetStrJib checks a saved text and passes its counts to dbJib, whereas UnlockJibSave
 * edits only the text and the coins before saving.
 */
#include <algorithm>

#include "state/connect.h"
#include "state/counts.h"
#include "state/db.h"

namespace velmora {
namespace {

/// A saved count of 0 for these kinds is raised to the units that a new player gets.
constexpr std::array kAlwaysOwnedKinds = {70, 71, 72};

}  // namespace

void DB::UnlockJibSave(int kind, int cost, const Action& actSuccess, const Action& actFailed) {
    // The current record must be a valid list, since value() throws otherwise.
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
        // Kinds must match the default record in number and order. Checking all pairs before the
        // next loop means a rejected text leaves dbJib and StrUnlockJib untouched.
        if (record[i] != defaults[i]) return false;
        if (record[i + 1] == 0 && std::ranges::count(kAlwaysOwnedKinds, record[i]) > 0) record[i + 1] = defaults[i + 1];
    }
    for (std::size_t i = 0; i < record.size(); i += 2) {
        // Kinds with a count of 0 keep their catalogue numbers.
        if (record[i + 1] > 0) dbJib.SetUnlock(record[i], record[i + 1]);
    }
    StrUnlockJib = FormatIntList(record);
    return true;
}

}  // namespace velmora
