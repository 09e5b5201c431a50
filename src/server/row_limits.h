#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/recent_table.h"

namespace velmora {

/// What the server remembers, between rows, to hold a player's rows to what the game can write: when each visit
/// began and what it has sent, what a visitor's rows and the visitors from an address have paid today, and how many
/// new parks each player has listed on a day. Kept in memory: a visit that spans a restart of the server may lose its
/// rows, and the day's counts start again after one.
class RowLimits {
public:
    /// A visit's running total of EX: one for arriving, then at most ten for each riding award, and awards come at
    /// least 72 s apart. An award is due at every tenth counted clock check, a check counts only once more than 8 s
    /// have passed since the last counted one, so ten of them span more than 9 x 8 s; and one award gives at most
    /// 5 EX for the score (one for each 2000 of the capped 10000) and 5 for the tricks (one for each 4 of 20).
    /// So t seconds after the park was fetched a visit holds at most 1 + 10 x (1 + t / 72): the one award more is
    /// room for the device's clock, which the game measures those 8 s by, running ahead of the server's.
    static constexpr std::int64_t kArrivalEx = 1;
    static constexpr std::int64_t kMostExPerAward = 10;
    static constexpr std::int64_t kShortestAwardGap = 72;
    /// A visit's time counts for a day at most: nobody rides longer than the day that its rows are paid in.
    static constexpr std::int64_t kLongestVisit = 24 * 60 * 60;
    /// What the rows of one visitor pay the owners of the parks in one UTC day, counted as the owners' games count
    /// them, the sum of the rows' `Ex`: a whole day of riding at the shortest gap between awards, 86,400 / 72 x 10.
    /// The visitors from one address, however many identities they are, pay one owner no more than that in a day
    /// either: the games of a household that visit the same friend share it.
    static constexpr std::int64_t kMostExPaidADay = kLongestVisit / kShortestAwardGap * kMostExPerAward;
    /// The game rides one park at a time; a few more are room for a row that arrives after the next park's fetch.
    static constexpr std::size_t kVisitsPerVisitor = 4;
    /// Beyond this many visitors, those heard from longest ago are forgotten first.
    static constexpr std::size_t kMostVisitors = 100'000;
    /// Beyond this many addresses and owners paid today, or players and days with new parks, the one heard from
    /// longest ago is forgotten first.
    static constexpr std::size_t kMostDailyCounts = 100'000;
    /// Publishing waits a day between releases; a featured player's copy adds one row. Some room for the clock.
    static constexpr int kMostNewParksADay = 3;

    /// The visitor, an identity, has fetched the owner's park: a visit begins there.
    void noteArrival(const std::string& visitor, const std::string& owner, std::int64_t now);
    /// Whether a visit row of `visitor` for `owner` may carry `ex` now. The game sends a visit only when its total
    /// has grown. A visit whose beginning was not seen, as after a restart, counts as begun now.
    /// `address` is where the row came from, as `HttpRequest::clientAddress` says.
    bool mayVisit(const std::string& visitor, const std::string& address, const std::string& owner, std::int64_t ex,
                  std::int64_t now) const;
    /// The row is stored: `ex` is the visit's new total, and what the row pays.
    void noteVisit(const std::string& visitor, const std::string& address, const std::string& owner, std::int64_t ex,
                   std::int64_t now);
    std::size_t visitorsRemembered() const { return visitors_.size(); }

    /// False once the player has listed as many new parks on that day as play allows.
    bool mayListNewPark(const std::string& owner, const std::string& day) const;
    /// The row is stored: one more new park on that day.
    void noteNewPark(const std::string& owner, const std::string& day);

private:
    struct Visit {
        std::string owner;
        std::int64_t start = 0;
        std::int64_t ex = 0;
    };
    struct Visitor {
        /// Oldest first.
        std::vector<Visit> visits;
        DailyCount paid;
        std::int64_t lastHeard = 0;
    };

    Visitor& visitor(const std::string& visitor, std::int64_t now);
    void forgetQuietestVisitors(std::int64_t now);
    /// Adds a visit, the oldest going when the visitor has as many as it may.
    static void addVisit(std::vector<Visit>& visits, Visit visit);

    std::int64_t paidFromAddressToday(const std::string& address, const std::string& owner, std::int64_t now) const;

    std::unordered_map<std::string, Visitor> visitors_;
    /// By address and owner.
    RecentTable<DailyCount> paidFromAddress_{kMostDailyCounts};
    /// By owner and day.
    RecentTable<int> newParks_{kMostDailyCounts};
};

}  // namespace velmora
