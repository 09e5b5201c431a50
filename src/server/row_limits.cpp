/*
 * Decides whether a visit row or a new park row fits what play can produce, and remembers what has
 * been accepted. The may... methods read without changing anything, and the note... methods
 * record, so a caller asks first and notes a row once it is stored. Arrivals set the start that a
 * visit's allowance grows from; accepted rows raise both the visitor's and the address's count for
 * the day. The times passed in are seconds.
 */
#include "server/row_limits.h"

#include <algorithm>

namespace velmora {
namespace {

/// How many of the most visitors go at once when there are too many, so that the search for them is rare.
constexpr std::size_t kForgottenAtOnce = RowLimits::kMostVisitors / 8;

// The newline keeps pairs apart that would otherwise join to the same text, such as "ab" with "c"
// and "a" with "bc".
std::string KeyOf(const std::string& first, const std::string& second) {
    return first + '\n' + second;
}

}  // namespace

RowLimits::Visitor& RowLimits::visitor(const std::string& visitor, std::int64_t now) {
    // Room is made before the insertion, so the new entry cannot be among those erased and the
    // returned reference stays valid. A visitor already known never triggers the search.
    if (!visitors_.contains(visitor) && visitors_.size() >= kMostVisitors) forgetQuietestVisitors(now);
    Visitor& found = visitors_[visitor];
    found.lastHeard = now;
    return found;
}

// Those whose last visit is over go first; then, if still too many, those heard from longest ago.
void RowLimits::forgetQuietestVisitors(std::int64_t now) {
    std::erase_if(visitors_, [&](const auto& entry) { return entry.second.lastHeard < now - kLongestVisit; });
    if (visitors_.size() < kMostVisitors) return;
    // Erasing one of them leaves the others' places valid.
    std::vector<std::pair<std::int64_t, decltype(visitors_)::const_iterator>> byAge;
    byAge.reserve(visitors_.size());
    for (auto entry = visitors_.cbegin(); entry != visitors_.cend(); ++entry) {
        byAge.emplace_back(entry->second.lastHeard, entry);
    }
    // Partitions without a full sort: the 12,500 longest unheard end up in front, in no particular
    // order. At least 100,000 entries remain here, so that position is within the vector.
    std::ranges::nth_element(byAge, byAge.begin() + kForgottenAtOnce, {}, &decltype(byAge)::value_type::first);
    for (auto entry = byAge.begin(); entry != byAge.begin() + kForgottenAtOnce; ++entry) visitors_.erase(entry->second);
}

void RowLimits::addVisit(std::vector<Visit>& visits, Visit visit) {
    if (visits.size() >= kVisitsPerVisitor) visits.erase(visits.begin());
    visits.push_back(std::move(visit));
}

void RowLimits::noteArrival(const std::string& visitor, const std::string& owner, std::int64_t now) {
    std::vector<Visit>& visits = this->visitor(visitor, now).visits;
    // Fetching the same park again starts its visit over, with a new start and a total of 0, and
    // keeps one entry for each owner.
    std::erase_if(visits, [&](const Visit& visit) { return visit.owner == owner; });
    addVisit(visits, {owner, now, 0});
}

std::int64_t RowLimits::paidFromAddressToday(const std::string& address, const std::string& owner,
                                             std::int64_t now) const {
    const DailyCount* paid = paidFromAddress_.find(KeyOf(address, owner));
    return paid ? paid->on(now) : 0;
}

bool RowLimits::mayVisit(const std::string& visitor, const std::string& address, const std::string& owner,
                         std::int64_t ex, std::int64_t now) const {
    // Stands in for a visit that is not remembered: no time has passed, so it may hold at most 1 +
    // 10 x 1 = 11 EX.
    Visit visit{owner, now, 0};
    std::int64_t paidToday = 0;
    if (const auto found = visitors_.find(visitor); found != visitors_.end()) {
        const auto& visits = found->second.visits;
        const auto same = std::ranges::find(visits, owner, &Visit::owner);
        if (same != visits.end()) visit = *same;
        paidToday = found->second.paid.on(now);
    }
    // Whole gaps count: 150 s after the start gives 1 + 150 / 72 = 3 awards, so a total of up to
    // 31. The clamp turns a start later than `now` into no time passed.
    const std::int64_t awards = 1 + std::clamp<std::int64_t>(now - visit.start, 0, kLongestVisit) / kShortestAwardGap;
    const std::int64_t left = kMostExPaidADay - std::max(paidToday, paidFromAddressToday(address, owner, now));
    return ex > visit.ex && ex <= kArrivalEx + kMostExPerAward * awards && ex <= left;
}

void RowLimits::noteVisit(const std::string& visitor, const std::string& address, const std::string& owner,
                          std::int64_t ex, std::int64_t now) {
    Visitor& heard = this->visitor(visitor, now);
    const auto same = std::ranges::find(heard.visits, owner, &Visit::owner);
    if (same != heard.visits.end()) {
        same->ex = ex;
    } else {
        addVisit(heard.visits, {owner, now, ex});
    }
    // The whole running total is added, not its growth: rows of 11 and then 21 count as 32 against
    // the day's 12,000.
    heard.paid.add(ex, now);
    paidFromAddress_.touch(KeyOf(address, owner)).add(ex, now);
}

bool RowLimits::mayListNewPark(const std::string& owner, const std::string& day) const {
    const int* listed = newParks_.find(KeyOf(owner, day));
    return !listed || *listed < kMostNewParksADay;
}

void RowLimits::noteNewPark(const std::string& owner, const std::string& day) {
    ++newParks_.touch(KeyOf(owner, day));
}

}  // namespace velmora
