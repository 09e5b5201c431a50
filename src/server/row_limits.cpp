#include "server/row_limits.h"

#include <algorithm>

namespace velmora {
namespace {

/// A visit that began longer ago may be forgotten, once there are many.
constexpr std::int64_t kMarkLifetime = 24 * 60 * 60;
constexpr std::size_t kMarksBeforePruning = 100'000;

}  // namespace

void RowLimits::noteArrival(const std::string& visitor, const std::string& owner, std::int64_t now) {
    remember(visitor, owner, {now, 0}, now);
}

bool RowLimits::admitVisit(const std::string& visitor, const std::string& owner, std::int64_t ex, std::int64_t now) {
    const auto found = visits_.find({visitor, owner});
    const Mark visit = found == visits_.end() ? Mark{now, 0} : found->second;
    const std::int64_t awards = 1 + std::max<std::int64_t>(now - visit.start, 0) / kShortestAwardGap;
    if (ex <= visit.ex || ex > kArrivalEx + kMostExPerAward * awards) return false;
    remember(visitor, owner, {visit.start, ex}, now);
    return true;
}

void RowLimits::remember(const std::string& visitor, const std::string& owner, Mark visit, std::int64_t now) {
    if (visits_.size() >= kMarksBeforePruning) {
        std::erase_if(visits_, [&](const auto& entry) { return entry.second.start < now - kMarkLifetime; });
        // A crowd of fresh visits is forgotten whole: their rows then count as begun now.
        if (visits_.size() >= kMarksBeforePruning) visits_.clear();
    }
    visits_[{visitor, owner}] = visit;
}

bool RowLimits::countNewPark(const std::string& owner, const std::string& day) {
    if (newParks_.size() >= kMarksBeforePruning) {
        std::erase_if(newParks_, [&](const auto& entry) { return entry.first.second < day; });
        if (newParks_.size() >= kMarksBeforePruning) newParks_.clear();
    }
    int& count = newParks_[{owner, day}];
    if (count >= kMostNewParksADay) return false;
    ++count;
    return true;
}

}  // namespace velmora
