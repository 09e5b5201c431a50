/*
 * Derives a trick's level from experience and copies, and its score from that level. Saved texts
 * are checked in full before they replace Tricks or TrickExps, and StrTrick is rebuilt whenever
 * Tricks is loaded. Experience is saved after each change made here.
 */
#include "state/db_trick.h"

#include <cmath>

#include "state/catalogues.h"
#include "state/counts.h"
#include "state/store/save_keys.h"
#include "state/store/z_database.h"

namespace velmora {
namespace {

// Level 1 is free, so experience earns at most nine more.
constexpr float kMaxEarnedLevels = DBTrick::kMaxLevel - 1;
constexpr int kSurfScore = 10;

bool IsSurfTrick(int id) {
    // Surf ids such as 998 are no positions in the arrays; callers test this first, because at()
    // would throw for them.
    return id > DBTrick::kTrickCount;
}

/// Takes the first 150 numbers of a saved text, if there are as many and none lies outside `low`..`high`.
bool ReadSavedNumbers(std::string_view text, int low, int high, std::array<int, DBTrick::kTrickCount>& target) {
    auto numbers = ParseIntList(text).value_or(std::vector<int>());
    if (numbers.size() < target.size()) return false;
    numbers.resize(target.size());
    if (std::ranges::min(numbers) < low || std::ranges::max(numbers) > high) return false;
    // Owned counts may be saved as negative numbers and are taken by amount, so -3 becomes 3. For
    // experience the lower limit of 0 has already ruled these out.
    std::ranges::transform(numbers, target.begin(), [](int number) { return std::abs(number); });
    return true;
}

}  // namespace

DBTrick::DBTrick() : GachaResults(kLargestDraw) {
    TrickCatalogue catalogue = LoadTrickCatalogue();
    for (int position = 0; position < kTrickCount; ++position) {
        TrickInfoes[position] = std::move(catalogue.tricks.at(position));
        Tricks[position] = catalogue.ownedAtStart.at(position);
    }
    setStrTrick();
    ResetRepeRatio();
}

const TrickInfo* DBTrick::GetTrickInfo(int id) const {
    const auto info = std::ranges::find(TrickInfoes, id, &TrickInfo::ID);
    return info == TrickInfoes.end() ? nullptr : &*info;
}

bool DBTrick::SetTricksByStr(std::string_view text) {
    if (!ReadSavedNumbers(text, -kMaxCopies, kMaxCopies, Tricks)) return false;
    setStrTrick();
    return true;
}

void DBTrick::setStrTrick() {
    StrTrick = FormatIntList(Tricks);
}

bool DBTrick::SetTrickExpByStr(std::string_view text) {
    return ReadSavedNumbers(text, 0, kMaxCount, TrickExps);
}

void DBTrick::saveStrTrickExpsByAry() {
    ZDatabase::WriteEnc(save_key::kTrickExperience, FormatIntList(TrickExps));
}

// Single precision throughout: its rounding decides at which experience a level is reached.
float DBTrick::experiencePerLevel(int id) const {
    // Tricks with a higher score need more: a score of 50 takes 50 experience per level, and 110
    // takes 60 / 6 + 50 = 60.
    return static_cast<float>(TrickInfoes.at(id).Score - 50) / 6 + 50;
}

float DBTrick::GetLv(int id, bool raise) const {
    if (IsSurfTrick(id)) return 1;
    // At 60 per level, 150 experience is 2.5 levels and gives 3.5. Three copies with `raise` add 2
    // and give 5.5.
    float levels = std::min(static_cast<float>(TrickExps.at(id)) / experiencePerLevel(id), kMaxEarnedLevels);
    if (raise) levels += static_cast<float>(Tricks[id] - 1);
    // A trick without copies would lose a level through `raise`; the lower bound keeps the result
    // at 1 or more.
    return std::max(levels, 0.0f) + 1;
}

int DBTrick::GetScoreByLv(int id, int level) const {
    if (IsSurfTrick(id)) return kSurfScore;
    const int score = TrickInfoes.at(id).Score;
    // Multiplying before the integer division loses less: a score of 55 at level 3 gives 55 + 110
    // / 10 = 66, not 65.
    return score + (level - 1) * score / 10;
}

int DBTrick::GetScore(int id) const {
    return GetScoreByLv(id, static_cast<int>(GetLv(id, true)));
}

void DBTrick::ToLvMax(int id) {
    // Rounded up, since cutting off a fraction could leave the trick just short of the level.
    TrickExps.at(id) = static_cast<int>(std::ceil(experiencePerLevel(id) * kMaxEarnedLevels));
    saveStrTrickExpsByAry();
}

// Works slot by slot, so a trick queued twice gains twice. The plain hop, which fills spare slots,
// gains nothing.
std::vector<int> DBTrick::AddExp(int experience) {
    std::vector<int> lvUpIds;
    for (const TrickInfo* trick : queueTrickA) {
        const int id = trick->ID;
        if (id == kPlainHop) continue;
        const float before = std::floor(GetLv(id, false));
        TrickExps.at(id) = SaturatingAdd(TrickExps.at(id), experience);
        // Whole levels are compared: going from 3.9 to 4.1 is reported, from 4.1 to 4.9 is not.
        if (std::floor(GetLv(id, false)) > before) lvUpIds.push_back(id);
    }
    saveStrTrickExpsByAry();
    return lvUpIds;
}

}  // namespace velmora
