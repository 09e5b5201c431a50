#include <benchmark/benchmark.h>

#include "content/figures/look.h"
#include "content/figures/textures.h"
#include "playtest/playtest.h"
#include "rider/look/skater_edit.h"
#include "state/outfit.h"

namespace velmora {
namespace {

// The two outfits differ in every part, the body included.
void DressRider(benchmark::State& state) {
    Playtest play;
    play.waitForRiding();
    SkaterEdit& look = AddPreviewLook(play.game().scene().create("preview"));
    look.SetSkater();
    const std::array outfits{*ParseOutfit("1,7,0,0,0,6,3,2,6,4,0,2,6,0,0,4,0"),
                             *ParseOutfit("0,8,9,3,3,1,4,9,3,5,6,7,8,2,1,0,2")};
    for (const Outfit& outfit : outfits) look.SetAllTex(outfit);

    std::size_t turn = 0;
    for ([[maybe_unused]] auto pass : state) {
        look.SetAllTex(outfits[turn++ % outfits.size()]);
        state.PauseTiming();
        play.frame();
        state.ResumeTiming();
    }
}
BENCHMARK(DressRider)->Unit(benchmark::kMillisecond);

// What the first sight of a new outfit costs.
void PaintOutfit(benchmark::State& state) {
    for ([[maybe_unused]] auto pass : state) {
        benchmark::DoNotOptimize(std::array{PaintSkin(2), PaintFace(kWoman, 2), PaintHair(HairGrain::Loose, 1),
                                            PaintTop(kLongFlannel, 6), PaintPants(4), PaintShoes(0)});
    }
}
BENCHMARK(PaintOutfit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
