#include "platform/device/memory.h"

#include <gtest/gtest.h>

#include "playtest/tours.h"

namespace velmora {
namespace {

/// The bytes that the heap gains over `repeats` round trips, once the first ones have filled the pools and caches.
double HeapGrowth(void (*roundTrip)(Playtest&), int warmUps, int repeats) {
    Playtest player;
    player.waitForRiding();
    for (int i = 0; i < warmUps; ++i) roundTrip(player);
    const auto before = static_cast<double>(CurrentMemoryUse().allocated);
    for (int i = 0; i < repeats; ++i) roundTrip(player);
    return static_cast<double>(CurrentMemoryUse().allocated) - before;
}

TEST(Memory, StaysFlatOverParkSwitches) {
    EXPECT_LT(HeapGrowth(TourParks, 2, 3), 1e6);
}

TEST(Memory, StaysFlatOverBattles) {
    EXPECT_LT(HeapGrowth(FightBattle, 2, 2), 1e6);
}

}  // namespace
}  // namespace velmora
