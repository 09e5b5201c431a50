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

RowLimits::Mark RowLimits::visitOf(const std::string& visitor, const std::string& owner, std::int64_t now) const {
    const auto found = visits_.find({visitor, owner});
    return found == visits_.end() ? Mark{now, 0} : found->second;
}

bool RowLimits::mayVisit(const std::string& visitor, const std::string& owner, std::int64_t ex,
                         std::int64_t now) const {
    const Mark visit = visitOf(visitor, owner, now);
    const std::int64_t awards = 1 + std::max<std::int64_t>(now - visit.start, 0) / kShortestAwardGap;
    return ex > visit.ex && ex <= kArrivalEx + kMostExPerAward * awards;
}

void RowLimits::noteVisit(const std::string& visitor, const std::string& owner, std::int64_t ex, std::int64_t now) {
    remember(visitor, owner, {visitOf(visitor, owner, now).start, ex}, now);
}

void RowLimits::remember(const std::string& visitor, const std::string& owner, Mark visit, std::int64_t now) {
    if (visits_.size() >= kMarksBeforePruning) {
        std::erase_if(visits_, [&](const auto& entry) { return entry.second.start < now - kMarkLifetime; });
        // A crowd of fresh visits is forgotten whole: their rows then count as begun now.
        if (visits_.size() >= kMarksBeforePruning) visits_.clear();
    }
    visits_[{visitor, owner}] = visit;
}

bool RowLimits::mayListNewPark(const std::string& owner, const std::string& day) const {
    const auto found = newParks_.find({owner, day});
    return found == newParks_.end() || found->second < kMostNewParksADay;
}

void RowLimits::noteNewPark(const std::string& owner, const std::string& day) {
    if (newParks_.size() >= kMarksBeforePruning) {
        std::erase_if(newParks_, [&](const auto& entry) { return entry.first.second < day; });
        if (newParks_.size() >= kMarksBeforePruning) newParks_.clear();
    }
    ++newParks_[{owner, day}];
}

}  // namespace velmora
