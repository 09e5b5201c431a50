#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/device/memory.h"
#include "playtest/tours.h"

namespace velmora {
namespace {

constexpr int kSwitches = 200;
constexpr int kBattles = 20;
constexpr int kReadings = 4;
constexpr double kMegabyte = 1e6;

/// Reports the heap in use after the first round trip and after each quarter of the others. A picture is taken after
/// every trip, so that what the renderer keeps is counted too.
void HeapOver(benchmark::State& state, void (*roundTrip)(Playtest&)) {
    const TempDir pictures;
    Playtest player;
    player.waitForRiding();
    int trips = 0;
    for (auto _ : state) {
        roundTrip(player);
        player.shot(pictures.path() / "home.png");
        if (++trips > 1 && trips % (state.max_iterations / kReadings) != 0) continue;
        state.counters[fmt::format("MB_after_{:02}", trips)] =
            static_cast<double>(CurrentMemoryUse().allocated) / kMegabyte;
    }
}
BENCHMARK_CAPTURE(HeapOver, ParkTours, TourParks)
    ->Iterations(kSwitches / kSwitchesOfTour + 1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(HeapOver, Battles, FightBattle)->Iterations(kBattles)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora
