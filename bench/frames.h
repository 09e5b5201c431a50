#pragma once

namespace benchmark {
class State;
}

namespace velmora {

class Playtest;

/// Draws one whole frame an iteration, and reports the median, the slowest and the peak memory of the process.
void MeasureFrames(benchmark::State& state, Playtest& play);

}  // namespace velmora
