#include <benchmark/benchmark.h>

#include "battle/time_manager.h"
#include "frames.h"
#include "full_park.h"
#include "playtest/party.h"

namespace velmora {
namespace {

constexpr float kRaceSeconds = 55;

/// From a battle room to "GO!", with the player riding a wide circle.
void StartRace(Playtest& player) {
    const auto* clock = player.game().scene().findComponent<TimeManager>();
    if (!player.until([clock] { return clock->IsOnBattle(); }, 90)) throw PlaytestFailure("the race did not start");
    player.stick(Playtest::Stick::Push, {0.2f, 1});
}

/// Nine bots and the player, everything but the drawing. `simulated` is in seconds of the race per second.
/// `filled` brings the park up to 200 objects.
void BattleSimulation(benchmark::State& state) {
    Party party;
    Playtest& player = party.hostBattle();
    if (state.range(0) != 0) FillPark(*app().scene().findComponent<ParkEditor>());
    StartRace(player);
    for (auto _ : state) player.wait(kRaceSeconds);
    state.counters["simulated"] = benchmark::Counter(kRaceSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BattleSimulation)->ArgName("filled")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Whole frames of the race at 1280x720, with shadows.
void BattleFrame(benchmark::State& state) {
    Party party;
    Playtest& player = party.hostBattle();
    if (state.range(0) != 0) FillPark(*app().scene().findComponent<ParkEditor>());
    StartRace(player);
    MeasureFrames(state, player);
}
BENCHMARK(BattleFrame)
    ->ArgName("filled")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(900)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// What the hub sends to a player of a race of five players and five bots, in bytes a second, without UDP's headers.
void BattleTraffic(benchmark::State& state) {
    constexpr int kGuests = 4;
    Party party;
    for (int guest = 0; guest < kGuests; ++guest) party.arrive();
    Playtest& host = party.hostBattle();
    for (Playtest& player : party.players()) {
        if (&player != &host) EnterBattle(player);
    }
    for (Playtest& player : party.players()) StartRace(player);

    const std::size_t before = party.network().bytesSent();
    for (auto _ : state) host.wait(kRaceSeconds);
    const auto bytes = static_cast<double>(party.network().bytesSent() - before);
    state.counters["bytes_per_player"] = bytes / kRaceSeconds / (kGuests + 1);
}
BENCHMARK(BattleTraffic)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
