#include <benchmark/benchmark.h>

#include "flow/progress_manager.h"
#include "flow/ui_controller.h"
#include "frames.h"
#include "full_park.h"
#include "platform/render/light.h"
#include "playtest/playtest.h"
#include "rider/skater.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr Vec2 kWideCircle{0.2f, 1};

void FramesOf(benchmark::internal::Benchmark* frames) {
    frames->Iterations(900)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

// The own park has three bots; the rest are made here.
void SetRiderCount(UIController& hub, std::int64_t riders) {
    DB& db = DB::instance();
    db.RemoveBots();
    while (std::ssize(db.Skaters) < riders) {
        auto& bot = app().scene().instantiate(ProgressManager::kRiderTemplate).require<Skater>();
        db.Skaters.emplace_back(bot);
        bot.SetUic(hub);
        bot.IsAi = true;
        bot.StartSkater();
        bot.transform().setPosition(db.GetRandomPosition(0, 0));
    }
}

/// A new player's first seconds at 1280x720: into the starter park, with its three bots.
void OwnParkFrame(benchmark::State& state) {
    Playtest play;
    play.waitForRiding();
    play.game().scene().findComponent<Light>()->shadows = state.range(0) != 0;
    play.stick(Playtest::Stick::Push, {0, 1});
    MeasureFrames(state, play);
}
BENCHMARK(OwnParkFrame)->ArgName("shadows")->Arg(1)->Arg(0)->Apply(FramesOf);

void GrowingFrame(benchmark::State& state) {
    Playtest play;
    play.waitForRiding();
    play.hub().parkEditor->HidePark();
    FillPark(*play.hub().parkEditor, state.range(1));
    SetRiderCount(play.hub(), state.range(0));
    play.stick(Playtest::Stick::Push, kWideCircle);
    MeasureFrames(state, play);
}
BENCHMARK(GrowingFrame)
    ->ArgNames({"riders", "objects"})
    ->ArgsProduct({{1}, {10, 50, 100, 200}})
    ->ArgsProduct({{4, 7, 10}, {200}})
    ->Apply(FramesOf);

void EnterMission(Playtest& play, int id) {
    DB& db = DB::instance();
    db.CurrentMissionId = id;
    db.dbJib.JsonParkMission = DBMission::GetJsonMission(id);
    play.hub().GoOtherPark(kMissionParkId, false);
}

/// Straight ahead from a mission's start.
void MissionFrame(benchmark::State& state) {
    Playtest play;
    play.waitForRiding();
    EnterMission(play, static_cast<int>(state.range(0)));
    play.stick(Playtest::Stick::Push, {0, 1});
    MeasureFrames(state, play);
}
BENCHMARK(MissionFrame)->ArgName("mission")->Arg(4)->Arg(9)->Arg(14)->Apply(FramesOf);

/// From the own park of a game that has never been there, to the end of the first frame that is drawn.
void SwitchToLargestMission(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Playtest> play(std::in_place, PlaytestOptions{.drawEveryFrame = state.range(0) != 0});
        play->waitForRiding();
        state.ResumeTiming();
        EnterMission(*play, DBMission::kMissionCount - 1);
        play->frame();
        state.PauseTiming();
        play.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(SwitchToLargestMission)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// From an empty data folder to the first drawn frame with a rider.
void FirstStart(benchmark::State& state) {
    for (auto _ : state) {
        Playtest play({.drawEveryFrame = true});
        play.until([&play] { return play.findRider() != nullptr; }, 10);
    }
}
BENCHMARK(FirstStart)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
