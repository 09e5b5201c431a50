#include <benchmark/benchmark.h>

#include "park/park_editor.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "playtest/playtest.h"

namespace velmora {
namespace {

/// Adds single objects of every kind that is free to have, spread about the standing park, until it is full.
void FillPark(ParkEditor& editor) {
    constexpr int kFreeKinds = 42;
    constexpr float kReach = 70;
    Random random(1);
    for (int i = 0; editor.jibList->GetJibsCount() < ParkEditor::NumJibMax; ++i) {
        editor.AppearJib(i % kFreeKinds, false);
        editor.SelectTransform->setPose({random.real(-kReach, kReach), 0, random.real(-kReach, kReach)}, Quat::euler(0, random.real(0, 360), 0));
    }
    editor.SelectTransform = nullptr;
}

/// Whole frames at 1280x720 while the player rides a wide circle through a full park with three bots.
void FullParkFrame(benchmark::State& state) {
    Playtest play;
    play.waitForRiding();
    Scene& scene = play.game().scene();
    FillPark(*scene.findComponent<ParkEditor>());
    scene.findComponent<Light>()->shadows = state.range(0) != 0;
    play.stick(Playtest::Stick::Push, {0.2f, 1});
    play.game().service<Renderer>().setAlwaysDraw(true);
    play.wait(1);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        play.frame();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(FullParkFrame)->ArgName("shadows")->Arg(1)->Arg(0)->Iterations(600)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
