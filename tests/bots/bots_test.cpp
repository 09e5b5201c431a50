/*
 * Plays whole parks frame by frame and judges the bots by what they did. Watch gives each bot a
 * Diary, runs the ride and lets the diary compare the rider's state and place with those of the
 * frame before; the tests then set limits on the counts or sum them over the bots. Other tests act
 * on one riding bot directly, pausing or removing it, and the last follows the markers through a
 * game started with its own settings.
 */
#include <algorithm>
#include <fstream>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/bots/skater_ai.h"
#include "flow/progress_manager.h"
#include "flow/ui_controller.h"
#include "park/park_editor.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "playtest/temp_dir.h"
#include "rider/camera/fps_view.h"
#include "rider/look/skater_edit.h"
#include "rider/look/skins.h"
#include "rider/skater_score.h"
#include "state/db.h"
#include "support/ride.h"

namespace velmora {
namespace {

using enum SkaterState::State;

/// Counts what one bot does.
struct Diary {
    explicit Diary(Skater& rider) : bot(rider), place(rider.Tra->position()) {}

    // Must run once after every frame: the state, place and ramp flag kept from the last call are
    // what the new ones are compared with.
    void note() {
        const SkaterState::State now = bot->skst->state;
        const Vec3 position = bot->Tra->position();
        if (now != state) {
            jumps += now == OLLIE;
            // Uses the flag from the frame before, since wasOnRamp is only set again further down.
            rampJumps += now == OLLIE && wasOnRamp;
            // A grind that resumes within half a second of the last grinding frame is taken for
            // the same one, so a short loss of contact doesn't count twice.
            grinds += now == GRIND && app().time().now - lastGrind > 0.5;
            bails += now == FALLOVER;
        }
        if (now == GRIND) lastGrind = app().time().now;
        // More than 10 m between two frames is taken for a respawn, not for riding.
        respawns += distance(position, place) > 10;
        if (bot->speed() > 3) lastMoved = app().time().now;
        longestRest = std::max(longestRest, app().time().now - lastMoved);
        lowest = std::min(lowest, position.y);
        farthest = std::max({farthest, std::abs(position.x), std::abs(position.z)});
        // On a ramp means tilted by more than about 8 degrees (up.y under 0.99) and rising, so
        // riding down a slope does not count.
        wasOnRamp = bot->Tra->up().y < 0.99f && bot->Rigi->velocity().y > 0;
        state = now;
        place = position;
    }

    Ref<Skater> bot;
    Vec3 place;
    // Reads bot, so it has to stay declared after it.
    SkaterState::State state = bot->skst->state;
    bool wasOnRamp = false;
    double lastGrind = 0;
    double lastMoved = app().time().now;

    int jumps = 0;
    int rampJumps = 0;
    int grinds = 0;
    int bails = 0;
    int respawns = 0;
    double longestRest = 0;
    float lowest = 0;
    float farthest = 0;
};

std::vector<Diary> Watch(Ride& ride, float seconds) {
    std::vector<Diary> diaries;
    // Picks the bots once, at the start: every call begins with fresh counts, and a bot added
    // during the watch has no diary.
    for (const Ref<Skater>& rider : DB::instance().Skaters) {
        if (rider->IsAi) diaries.emplace_back(*rider);
    }
    for (float left = seconds; left > 0; left -= kFrameTime) {
        ride.frame();
        for (Diary& diary : diaries) diary.note();
    }
    return diaries;
}

void BuildWithBots(Ride& ride, std::vector<Jib> objects) {
    ride.build(std::move(objects));
    ride.rider().uiController->progressManager->PutParkBots();
}

void ExpectBusy(const Diary& diary) {
    EXPECT_GE(diary.rampJumps, 10);
    EXPECT_LT(diary.longestRest, 20);
    EXPECT_GT(diary.lowest, -1.5f);
    EXPECT_LT(diary.farthest, 410);
    EXPECT_EQ(diary.bot->score->SumExScore, 0);
}

int Sum(const std::vector<Diary>& diaries, int Diary::* count) {
    int sum = 0;
    for (const Diary& diary : diaries) sum += diary.*count;
    return sum;
}

TEST(Bots, KeepJumpingAndGrindingInTenStarterParks) {
    constexpr float kMinutes = 10;
    std::vector<Diary> all;
    for (int seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        Ride ride(seed);
        const std::vector<Diary> diaries = Watch(ride, kMinutes * 60);
        ASSERT_EQ(diaries.size(), 3U);
        std::ranges::for_each(diaries, ExpectBusy);
        EXPECT_GE(Sum(diaries, &Diary::grinds), 10);
        all.insert(all.end(), diaries.begin(), diaries.end());
    }
    const auto rate = [&](int Diary::* count) {
        // Per bot and minute: with 30 diaries of ten minutes, 300 respawns give 300 / 30 / 10 = 1,
        // which already fails the limit below.
        return static_cast<float>(Sum(all, count)) / static_cast<float>(all.size()) / kMinutes;
    };
    fmt::print("A bot's minute: {:.1f} jumps, {:.1f} of them off ramps, {:.1f} grinds, {:.2f} bails, {:.2f} respawns\n",
               rate(&Diary::jumps), rate(&Diary::rampJumps), rate(&Diary::grinds), rate(&Diary::bails),
               rate(&Diary::respawns));
    EXPECT_LT(rate(&Diary::respawns), 1);
}

TEST(Bots, LineUpWithEachKindOfRailAndGrindIt) {
    Ride ride;
    for (const int kind : {22, 27, 37, 40}) {
        BuildWithBots(ride, {{.idPrefab = kind, .pos = {-25, 0, 0}, .rot = {0, 60, 0}},
                             {.idPrefab = kind, .pos = {25, 0, 0}, .rot = {0, 120, 0}}});
        EXPECT_GE(Sum(Watch(ride, 120), &Diary::grinds), 6) << "kind " << kind;
    }
}

TEST(Bots, StandStillInAnEmptyPark) {
    Ride ride;
    BuildWithBots(ride, {});
    // What the bots do in these first four seconds is left out of the diaries.
    ride.wait(4);
    for (const Diary& diary : Watch(ride, 20)) EXPECT_EQ(diary.jumps + diary.respawns, 0);
}

TEST(Bots, RideOnWhenTheirTargetsAreTakenAway) {
    Ride ride;
    ParkEditor& park = *ride.rider().uiController->parkEditor;
    ride.wait(10);
    const std::vector<GameObject*> objects = app().scene().findAllWithTag("Jib");
    // Every second obstacle goes by way of the editor, and later the objects are destroyed
    // directly, so the bots meet both ways of losing a target.
    for (std::size_t i = 0; i < objects.size(); i += 2) park.removeJib(objects[i]->transform());
    EXPECT_GT(Sum(Watch(ride, 60), &Diary::jumps), 0);
    for (GameObject* object : objects) object->destroy();
    for (const Diary& diary : Watch(ride, 30)) EXPECT_LT(diary.longestRest, 15);
}

TEST(Bots, PauseWithTheMenuAndGoOnAfterIt) {
    Ride ride;
    ride.run("wait 10\ntap BtnMenu\nwait 4");
    for (const Diary& diary : Watch(ride, 10)) {
        EXPECT_EQ(diary.jumps, 0);
        EXPECT_LT(length(diary.bot->GetHorizVelocity()), 0.5f);
    }
    ride.key("Escape");
    for (const Diary& diary : Watch(ride, 60)) EXPECT_GT(diary.jumps, 0);
}

/// The first bot of the scene, in the middle of a ride.
Skater& RidingBot(Ride& ride) {
    ride.wait(10);
    for (const Ref<Skater>& rider : DB::instance().Skaters) {
        if (rider->IsAi && rider->speed() > 2) return *rider;
    }
    // GoogleTest's ASSERT macros need a function that returns void, so a throw ends the test here.
    throw PlaytestFailure("no bot rides");
}

TEST(Bots, APauseStopsTheTurnAndTheStickAndWithTheVelocityStopTheDriftToo) {
    Ride ride;
    Skater& bot = RidingBot(ride);
    const Vec3 spin{0, 3, 0};
    // Gives the bot a turn to lose, as it may be riding straight.
    bot.Rigi->setAngularVelocity(spin);
    const Vec3 velocity = bot.Rigi->velocity();
    bot.skai->ToPause(false);
    EXPECT_EQ(bot.Rigi->velocity(), velocity) << "the momentum is left alone";
    EXPECT_EQ(bot.Rigi->angularVelocity(), Vec3{});
    EXPECT_EQ(bot.VecPush, Vec2{});
    EXPECT_EQ(bot.skst->state, IDLE);
    bot.skai->EndPause();

    ride.wait(5);
    bot.Rigi->setAngularVelocity(spin);
    bot.skai->ToPause(true);
    EXPECT_EQ(bot.Rigi->velocity(), Vec3{});
    EXPECT_EQ(bot.Rigi->angularVelocity(), Vec3{});
    // Three more seconds of frames show that the bot stays put and doesn't merely stop for one.
    for (float left = 3; left > 0; left -= kFrameTime) {
        ride.frame();
        EXPECT_LT(length(bot.GetHorizVelocity()), 1e-3f);
    }
}

TEST(Bots, ARemovedBotStopsAndLeavesTheScenesRiders) {
    Ride ride;
    Skater& bot = RidingBot(ride);
    const std::size_t riders = DB::instance().Skaters.size();
    FpsView::removeBot(bot);
    EXPECT_EQ(DB::instance().Skaters.size(), riders - 1);
    EXPECT_FALSE(
        std::ranges::any_of(DB::instance().Skaters, [&](const Ref<Skater>& rider) { return rider.get() == &bot; }));
    // The bot is still read after its removal, so removeBot must leave the object in being, only
    // inactive.
    EXPECT_FALSE(bot.object().activeSelf());
    EXPECT_EQ(bot.Rigi->velocity(), Vec3{});
    for (const Ref<Skater>& rider : DB::instance().Skaters) {
        EXPECT_EQ(&rider->skedi->GetSkins().PersonBody->object().root(), &rider->object().root())
            << "each rider still dresses its own body";
    }
    ride.wait(5);
    EXPECT_EQ(DB::instance().Skaters.size(), riders - 1) << "and nothing brings it back";
}

TEST(Bots, ShowWhereTheyAreHeadedOnlyWithTheMarkersOfDevelopment) {
    {
        Ride ride;
        EXPECT_EQ(app().scene().find(kBotMarkersName), nullptr);
    }
    const TempDir folder;
    const auto config = folder.path() / "markers.json";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game starts with it.
    std::ofstream(config) << R"({"bots": {"markers": true}})";
    Playtest developer({.launch = {.config = config}});
    developer.waitForRiding();
    const GameObject* markers = app().scene().find(kBotMarkersName);
    ASSERT_NE(markers, nullptr);
    std::vector<Vec3> jibs;
    for (const GameObject* jib : app().scene().findAllWithTag("Jib")) jibs.push_back(jib->transform().position());
    // The pivot of a ramp's approach lies some metres off the ramp, a rail's middle within its object.
    constexpr float kNearAnObstacle = 20;
    // Gets one list of 12 numbers per look, three for each of the four markers; a look that
    // repeats earlier positions adds nothing, so the size counts the distinct ones.
    std::set<std::vector<float>> seen;
    for (int look = 0; look < 20; ++look) {
        developer.wait(1);
        std::vector<float> where;
        for (const char* name : {"red", "white", "blue", "orange"}) {
            const Vec3 point = markers->findChild(name)->transform().position();
            where.insert(where.end(), {point.x, point.y, point.z});
        }
        seen.insert(where);
        const Vec3 orange = markers->findChild("orange")->transform().position();
        EXPECT_TRUE(std::ranges::any_of(jibs, [&](Vec3 jib) { return distance(jib, orange) < kNearAnObstacle; }));
    }
    EXPECT_GT(seen.size(), 10U) << "the markers follow the bots";
}

}  // namespace
}  // namespace velmora
