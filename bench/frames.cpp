#include "frames.h"

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "platform/render/renderer.h"
#include "playtest/playtest.h"

namespace velmora {

void MeasureFrames(benchmark::State& state, Playtest& play) {
    using Clock = std::chrono::steady_clock;
    play.game().service<Renderer>().setAlwaysDraw(true);
    // The first frames that are drawn open the device and paint the park.
    play.wait(1);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = Clock::now();
        play.frame();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["worst_ms"] = milliseconds.back();
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace velmora
