/*
 * Orders the featured parks for the browser: a sort with an hourly choice of 48, and a separate
 * step that brings parks with open rooms forward.
 */
#include "online/featured_order.h"

#include <algorithm>
#include <array>

namespace velmora {
namespace {

constexpr std::size_t kMostShownWhole = 50;
constexpr int kPageSize = 24;

/// Deals 48 parks from position `first` on onto two pages in turn, `run` at a time.
struct Arrangement {
    int first;
    int run;
};
// The highest index read is 2 + 47 = 49, which fits because this path needs at least 51 parks.
constexpr std::array<Arrangement, 4> kArrangements = {{{0, 1}, {0, 2}, {1, 1}, {2, 2}}};

}  // namespace

std::vector<DDBParkPick> ArrangeFeaturedParks(std::vector<DDBParkPick> parks, DateTime time) {
    std::ranges::stable_sort(parks, {}, &DDBParkPick::Order);
    if (parks.size() <= kMostShownWhole) return parks;

    const auto hour = TimeOfDay(time) / std::chrono::hours(1);
    // On day 3 at 14:00 this is 17 % 4 = 1, so {0, 2}. A day has 24 hours, a multiple of 4, so
    // without the day the same hour would give the same arrangement daily.
    const auto [first, run] = kArrangements[(DayOfMonth(time) + hour) % kArrangements.size()];
    std::vector<DDBParkPick> shown;
    for (const int page : {0, 1}) {
        for (int i = 0; i < 2 * kPageSize; ++i) {
            // With `run` 2, page 0 takes i = 0, 1, 4, 5 and so on, and page 1 takes 2, 3, 6, 7.
            // Both get 24.
            if (i / run % 2 == page) shown.push_back(parks[first + i]);
        }
    }
    return shown;
}

void PutOpenRoomsFirst(std::vector<DDBParkPick>& parks, const std::vector<RoomInfoTemp>& rooms) {
    const auto hasOpenRoom = [&rooms](const DDBParkPick& park) {
        return std::ranges::any_of(rooms, [&park](const RoomInfoTemp& room) {
            return room.IsOpen && !room.IsBattle && room.RoomName.find(park.OwnerName) != std::string::npos;
        });
    };
    // The partition returns the end of the open group, and just that part is reversed: A, B, C, D
    // with B and D open becomes D, B, A, C.
    std::reverse(parks.begin(), std::stable_partition(parks.begin(), parks.end(), hasOpenRoom));
}

}  // namespace velmora
