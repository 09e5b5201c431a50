#include <benchmark/benchmark.h>

#include "content/content.h"
#include "content/park/park_scene.h"
#include "park/park_editor.h"
#include "platform/physics/physics.h"
#include "platform/scene/application.h"
#include "playtest/temp_dir.h"
#include "state/db.h"

namespace velmora {
namespace {

/// Every single kind in turn, each object with a scale of its own: as costly as a park gets.
std::string FullPark() {
    JibListForJson layout;
    Random random(1);
    for (int kind = 0; std::ssize(layout.parkInfo) < ParkEditor::NumJibMax; kind = (kind + 1) % 100) {
        if (!IsJibKind(kind)) continue;
        layout.parkInfo.push_back({.idPrefab = kind,
                                   .pos = {random.real(-150, 150), 0, random.real(-150, 150)},
                                   .rot = {0, random.real(0, 360), 0},
                                   .sca = {random.real(1, 3), random.real(1, 2), random.real(1, 3)}});
    }
    return WriteLayout(layout);
}

struct Visit : TempDir, Application {
    Visit() : Application({.dataDir = path()}) {
        log().setEnabled(false);
        RegisterContent(resources());
        editor = AddParkScene(scene());
        DB& db = DB::instance();
        db.gameMode = DB::GameMode::OTHERPARK;
        db.ParkID = kOtherParkId;
        db.dbJib.JsonParkOther = FullPark();
    }

    /// The ray makes the physics take in the colliders.
    void build() {
        editor->ChangePark();
        benchmark::DoNotOptimize(service<Physics>().raycast(kUp * 50, kDown));
    }

    Ref<ParkEditor> editor;
};

/// With every model and collider still to be made.
void BuildFullParkFirstTime(benchmark::State& state) {
    std::optional<Visit> visit;
    for (auto _ : state) {
        state.PauseTiming();
        visit.emplace();
        state.ResumeTiming();
        visit->build();
    }
}
BENCHMARK(BuildFullParkFirstTime)->Unit(benchmark::kMillisecond);

void BuildFullParkFromThePool(benchmark::State& state) {
    Visit visit;
    visit.build();
    for (auto _ : state) visit.build();
}
BENCHMARK(BuildFullParkFromThePool)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
