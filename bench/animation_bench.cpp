#include <benchmark/benchmark.h>

#include "content/clips/clips.h"
#include "content/rig/rig.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/clip.h"
#include "platform/scene/application.h"
#include "playtest/temp_dir.h"

namespace velmora {
namespace {

void LoadAllClips(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        Resources resources;
        RegisterClips(resources);
        benchmark::DoNotOptimize(resources.load<ClipSet>(kRiderClips));
    }
}
BENCHMARK(LoadAllClips)->Unit(benchmark::kMillisecond);

/// One rider's frame: unseen, or with its bones posed for drawing.
void AnimateOneFrame(benchmark::State& state, bool isDrawn) {
    const TempDir folder;
    ApplicationOptions options;
    options.dataDir = folder.path();
    Application game(options);
    RegisterClips(game.resources());
    const Rig rig = BuildRig(game.scene().create("model"));
    rig.player->play("Push");
    for ([[maybe_unused]] auto round : state) {
        rig.player->advance(kFrameTime);
        if (isDrawn) rig.player->pose();
    }
}
BENCHMARK_CAPTURE(AnimateOneFrame, unseen, false);
BENCHMARK_CAPTURE(AnimateOneFrame, drawn, true);

}  // namespace
}  // namespace velmora
