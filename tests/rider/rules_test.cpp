/*
 * Checks single riding rules, among them scoring, state guards, sounds, grinds, the chase camera,
 * bumps, warps and falls. Most tests do not ride up to a situation but write state, pose, velocity
 * or list entries directly, often with gravity or the rider's own steps switched off, so that
 * nothing else moves the measured value. Tables of cases run on one rider, so a row first sets, or
 * at its end puts back, whatever would leak into the next row.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "flow/ui_controller.h"
#include "flow/ui_skate.h"
#include "park/jib_kinds.h"
#include "platform/animation/animation_player.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/ui/label.h"
#include "rider/camera/camera_controller.h"
#include "rider/event_receiver.h"
#include "rider/game_sound.h"
#include "rider/skater_grind.h"
#include "rider/skater_score.h"
#include "rider/stick.h"
#include "rider/surfaces.h"
#include "rider/triggers/center_col.h"
#include "rider/triggers/foot_col.h"
#include "rider/triggers/under_col.h"
#include "state/db.h"
#include "support/ride.h"

namespace velmora {
namespace {

using enum SkaterState::State;

class RiderRules : public testing::Test, public Ride {
protected:
    /// A trick that is worth exactly that much at level 1.
    static const TrickInfo& trickWorth(int points) {
        const auto& tricks = DB::instance().dbTrick.TrickInfoes;
        // The score must occur in the trick list, because the search result is used as it is. The
        // first match is returned.
        return *std::ranges::find(tricks, points, &TrickInfo::Score);
    }
};

TEST(Stick, SectorsRunClockwiseAndTheStraightOnesOwnTheirEdges) {
    // The straight sectors 0, 2, 4 and 6 are 60 degrees wide and include both edges; the diagonals
    // fill the 30 degrees between. So 30 is still sector 0, 30.1 is 1 and 60 is already 2. Sector
    // 4 reaches across 180 to -150.
    const std::pair<float, int> cases[] = {{0, 0},   {30, 0},   {30.1f, 1}, {60, 2},   {120, 2}, {149, 3}, {150, 4},
                                           {180, 4}, {-150, 4}, {-121, 5},  {-120, 6}, {-60, 6}, {-59, 7}, {-30, 0}};
    for (const auto& [angle, sector] : cases) EXPECT_EQ(StickSector(angle), sector) << angle;
}

TEST_F(RiderRules, BonusGrowsWithSpeedDistanceHeightSpinAndSmoothness) {
    // The path is the same in each row, 20 m long and 2 m high, so only the landing velocity and
    // the flip make the difference. The first and last rows differ by 720 degrees of flip alone,
    // which lifts the share from 2 to 2.231.
    const struct {
        Vec3 landingVelocity;
        int flipDegrees;
        float share;
    } cases[] = {{{0, 0, 10}, 0, 2}, {{0, -2, 10}, 0, 2.52f}, {{10, -2, 5}, 0, 2}, {{0, 0, 10}, 720, 2.231f}};
    const TrickInfo& trick = trickWorth(150);
    SkaterScore& score = *rider().score;
    for (const auto& c : cases) {
        place({100, 0, 100}, 0, 10);
        score.SetTrick(trick, 1, 1);
        // Taken before a bonus is added, as the base that the final score is divided by.
        const float points = score.CurrentScore;
        for (int degree = 0; degree < c.flipDegrees; ++degree) score.SetSpin(-1, true);
        // The update in mid-air is what lets the score see the height of 2 m. The landing place
        // and velocity have to be set after it and before EndTrick().
        rider().Tra->setPosition({100, 2, 110});
        score.update();
        rider().Tra->setPosition({100, 0, 120});
        rider().Rigi->setVelocity(c.landingVelocity);
        score.EndTrick();
        score.PutScore();
        EXPECT_NEAR(score.CurrentScore / points, c.share, 0.002);
        score.Reset();
    }
}

TEST_F(RiderRules, EachFurtherGrindOfAJumpIsWorthLess) {
    SkaterScore& score = *rider().score;
    // Three grinds without a landing between them count as one jump. They are worth 1, 1/2 and 1/3
    // of the trick's score, about 1.83 times in all.
    for (int i = 0; i < 3; ++i) score.SetTrick(*DB::instance().dbTrick.GetTrickInfo(129), 1, 1);
    EXPECT_NEAR(score.CurrentScore, DB::instance().dbTrick.GetScore(129) * (1 + 1 / 2.0 + 1 / 3.0), 0.01);
    EXPECT_EQ(score.Points, 12);
}

TEST_F(RiderRules, GuardsRefuseWhatTheCurrentStateForbids) {
    const struct {
        SkaterState::State from;
        SkaterState::State to;
        float height;
        bool isAllowed;
    } cases[] = {{CROUCH, PUSH, 0, false}, {IDLE, RANDING, 0, false},      {AIR, RANDING, 1, true},
                 {AIR, IDLE, 1, false},    {GRIND, CROUCH, 0, false},      {GRIND, OLLIE, 0, true},
                 {IDLE, PUSH, 0, false},   {TAILMANUAL, CROUCH, 0, false}, {PUSH, IDLE, 0, true}};
    SkaterState& states = *rider().skst;
    for (const auto& c : cases) {
        // Entering a state starts a fade, during which a push must wait.
        states.ToState(BRAKE, true);
        // The second argument forces the change past the guards, which makes states reachable that
        // the table forbids. Only the call without it below is on trial, and a refusal shows as an
        // unchanged state.
        states.ToState(c.from, true);
        rider().DisHigh = c.height;
        states.ToState(c.to);
        EXPECT_EQ(states.state, c.isAllowed ? c.to : c.from) << StateName(c.from) << " to " << StateName(c.to);
    }
}

TEST_F(RiderRules, EachStateAsksForItsEffectAtItsVolume) {
    using enum SkaterGrind::GrindType;
    // An effect that was playing when the state changed stays when the state asks for none.
    constexpr const char* kEarlier = "seCoin";
    // Braking gets louder in steps: 0.2 from speed 12, 0.1 from 3, 0.05 at 2.9 and no effect at
    // 0.9. In fakie even a speed of 20 gives only 0.1. Leaving a grind sounds railto, except into
    // an ollie.
    const struct {
        State from, to;
        float speed;
        bool isFakie;
        SkaterGrind::GrindType grind;
        const char* effect;
        float volume;
        bool rollsOn;
    } cases[] = {
        {IDLE, BRAKE, 20, false, NONE, "brake", 0.2f, true},    {IDLE, BRAKE, 12, false, NONE, "brake", 0.2f, true},
        {IDLE, BRAKE, 11.9f, false, NONE, "brake", 0.1f, true}, {IDLE, BRAKE, 20, true, NONE, "brake", 0.1f, true},
        {IDLE, BRAKE, 3, false, NONE, "brake", 0.1f, true},     {IDLE, BRAKE, 2.9f, false, NONE, "brake", 0.05f, true},
        {IDLE, BRAKE, 0.9f, false, NONE, kEarlier, 0.3f, true}, {IDLE, GRIND, 8, false, RAIL, "rail", 1, true},
        {IDLE, GRIND, 8, false, BOOST, "rail", 1, true},        {IDLE, GRIND, 8, false, EDGE, "edge", 1, true},
        {GRIND, AIR, 8, false, RAIL, "railto", 0.01f, true},    {GRIND, IDLE, 8, false, EDGE, "railto", 0.01f, true},
        {GRIND, OLLIE, 8, false, RAIL, kEarlier, 0.3f, true},   {IDLE, RUN, 8, false, NONE, "run", 0.05f, true},
        {IDLE, PUSH, 8, false, NONE, "", 0.3f, true},           {RUN, RUNWAIT, 8, false, NONE, "", 0.3f, false},
    };
    build({});
    Skater& skater = rider();
    // Without this the rider's own steps could change state or sound between the forced change and
    // the checks.
    skater.setEnabled(false);
    GameSound& sound = *skater.sound;
    SkaterState& states = *skater.skst;
    for (const auto& c : cases) {
        const std::string where = fmt::format("{} to {} at {}", StateName(c.from), StateName(c.to), c.speed);
        states.ToState(DEFAULT, true);
        // Set before the first state is entered, since that may already be the grind. Speed and
        // direction follow after it, just ahead of the change under test.
        skater.grind->grindType = c.grind;
        states.ToState(c.from, true);
        skater.Rigi->setVelocity(skater.Tra->forward() * c.speed);
        skater.IsFakie = c.isFakie;
        // Entering the first state may have started an effect or stopped the rolling. Both are put
        // into a known condition here, so what is heard later comes from the second change.
        sound.SwitchRide(true, 10);
        sound.put(kEarlier, 0.3f);
        states.ToState(c.to, true);
        EXPECT_EQ(sound.currentClipName, c.effect) << where;
        EXPECT_FLOAT_EQ(sound.audioSe->volume(), c.volume) << where;
        EXPECT_EQ(sound.audioSeRide->isPlaying(), c.rollsOn) << where;
        skater.IsFakie = false;
    }
}

TEST_F(RiderRules, AGrabIsHeldInTheAirInEveryCameraMode) {
    using enum CameraController::ModeCamera;
    build({});
    place({}, 0);
    Skater& skater = rider();
    // Without gravity the rider hangs at 30 m for the whole second, so no landing can end the
    // grab.
    skater.Rigi->useGravity = false;
    for (const auto mode : {SKATE, TABPARK, TABTRICK, TABTOP, DESIGN, GACHA, BATTLEPAUSE}) {
        skater.Tra->setPosition({0, 30, 0});
        skater.halt();
        skater.cameraController->SetMode(mode);
        skater.skst->TrickName = "CanCan";
        skater.skst->ToState(OLLIE, true);
        // Called directly, so that the hold does not depend on how far the clip has played. The
        // speed of 0 checked afterwards shows that the clip stands still.
        skater.eventReceiver->PauseTrick();
        wait(1);
        EXPECT_TRUE(skater.IsPauseTrick) << static_cast<int>(mode);
        EXPECT_EQ(skater.skst->object().require<AnimationPlayer>().state("CanCan")->speed, 0);
    }
}

TEST_F(RiderRules, ATrickShownInTheTrickSetupHoldsItsGrabAndPlaysOn) {
    tap("BtnMenu");
    wait(1);
    tap("btnEditTrick");
    wait(1);
    rider().ShowTrick("CanCan");
    ASSERT_TRUE(until([&] { return rider().IsPauseTrick; }, 2));
    // The hold has to last at least these 0.3 s and to end within the next 0.5 s, after which the
    // clip must still run to its end.
    wait(0.3f);
    EXPECT_TRUE(rider().IsPauseTrick);
    EXPECT_TRUE(until([&] { return !rider().IsPauseTrick; }, 0.5f));
    EXPECT_TRUE(until([&] { return rider().skst->GetClipTime() >= 1; }, 1));
}

TEST(Stall, PopsOffThirtyDegreesFromTheRailOnTheSideOfTheFollowingHalfTurn) {
    // The result lies 30 degrees to one side of the rail: with the rail at 90, heading 100 leads
    // to 120 and heading 45 to 60. Headings outside 0 to 360 are accepted, as -90 and 400 show.
    const struct {
        float heading, railAngle, popOff;
    } cases[] = {{90, 360, 330}, {-90, 180, 210}, {400, 0, 30}, {100, 90, 120}, {45, 90, 60}, {270, 90, 60}};
    for (const auto& c : cases) EXPECT_EQ(PopOffHeading(c.heading, c.railAngle), c.popOff) << c.heading;
}

TEST_F(RiderRules, AGrindTakesItsTrickFromTheApproachAndItsEntrySpeedFromTheRail) {
    using Type = SkaterGrind::GrindType;
    // The manual matters only near the rail's line: manual 2 gives trick 123 head-on, but at 15
    // degrees the same 128 as no manual. An entry at 10 is raised to 12, 14 or 15 depending on the
    // type, while one at 20 on a boost stays at 20.
    const struct {
        float turn;  ///< Of the heading from the rail's line, in degrees.
        int manual;
        bool surfs;
        Type type;
        float speed;
        int trick;
        float entrySpeed;
    } cases[] = {
        {0, 0, false, Type::RAIL, 10, 129, 14},   {11, 1, false, Type::RAIL, 10, 124, 14},
        {0, 2, false, Type::EDGE, 10, 123, 12},   {15, 0, false, Type::EDGE, 10, 128, 12},
        {15, 2, false, Type::BOOST, 10, 128, 15}, {0, 0, true, Type::BOOST, 10, 998, 15},
        {0, 0, false, Type::BOOST, 20, 129, 20},
    };
    build({});
    Skater& skater = rider();
    SkaterGrind& grind = *skater.grind;
    for (const auto& c : cases) {
        place({0, 0, 0}, 0, c.speed);
        skater.OnManual = c.manual;
        skater.IsSurf = c.surfs;
        // The rider keeps heading 0 and the rail is turned instead, so the angle passed is the
        // table's turn less 90.
        ASSERT_TRUE(grind.IsGrind(c.turn - 90, c.type)) << c.trick;
        grind.SetRailContactPoint(position(), c.type);
        EXPECT_NEAR(skater.speed(), c.entrySpeed, 0.01f) << c.trick;
        const std::string& shown = skater.skeui->txTrick->text();
        EXPECT_TRUE(shown.ends_with(DB::instance().dbTrick.GetTrickInfo(c.trick)->Name)) << shown;
        // Within 3 s of the last, an entry gives no speed.
        skater.Rigi->setVelocity(kForward * c.speed);
        grind.SetRailContactPoint(position(), c.type);
        EXPECT_NEAR(skater.speed(), c.speed, 0.01f) << "again " << c.trick;
        skater.OnManual = 0;
        skater.IsSurf = false;
        skater.score->Reset();
        // Outlasts the 3 s in which an entry gives no speed; otherwise the next row would fail its
        // first speed check.
        wait(3.1f);
    }
}

TEST_F(RiderRules, OnARailOrAnEdgeTheChaseCameraRisesLooksDownAndStepsToTheRight) {
    using enum SkaterGrind::GrindType;
    build({});
    Skater& skater = rider();
    skater.setEnabled(false);
    skater.Rigi->useGravity = false;
    const Transform& camera = skater.cameraController->transform();
    // Riding along +z, so that the right is +x.
    const Vec3 velocity{0, 0, 8};
    // Holds the rider in one state while the camera settles. Grind type and velocity are written
    // again before each frame, because running the frame may change them, and the pose starts at
    // the origin so that the rows are alike.
    const auto hold = [&](State state, SkaterGrind::GrindType grind, float seconds) {
        skater.Tra->setPose({}, {});
        skater.skst->ToState(state, true);
        for (float left = seconds; left > 0; left -= 1 / 60.0f) {
            skater.grind->grindType = grind;
            skater.Rigi->setVelocity(velocity);
            frame();
        }
    };
    // From three behind the body centre, as that was before the last physics step.
    const auto offset = [&] {
        const Vec3 centre = skater.GetCenterOfBodyPosition() - velocity * kStep;
        return camera.position() - centre - Vec3{0, 0, -3};
    };
    // The rows alternate between raised and normal views, so the camera has to move in between. A
    // boost counts as a grind but keeps the normal view.
    const struct {
        SkaterGrind::GrindType grind;
        float lowestPitch, highestPitch, lowestHeight, highestHeight, right;
    } cases[] = {
        {RAIL, 20, 21, 1.98f, 2, 0.5f},
        {NONE, 3, 3, 0.7f, 0.8f, 0},
        {EDGE, 20, 21, 1.98f, 2, 0.5f},
        {BOOST, 3, 3, 0.7f, 0.8f, 0},
    };
    for (const auto& c : cases) {
        hold(c.grind == NONE ? IDLE : GRIND, c.grind, 4);
        const std::string where = fmt::format("grind {}", static_cast<int>(c.grind));
        const float pitch = camera.eulerAngles().x;
        EXPECT_TRUE(pitch > c.lowestPitch - 0.05f && pitch < c.highestPitch + 0.05f) << where << ": " << pitch;
        EXPECT_NEAR(signedDegrees(camera.eulerAngles().y), 0, 0.05f) << where;
        const Vec3 off = offset();
        EXPECT_TRUE(off.y > c.lowestHeight - 0.03f && off.y < c.highestHeight + 0.03f) << where << ": " << off.y;
        EXPECT_NEAR(off.x, c.right, 0.015f) << where;
        EXPECT_NEAR(off.z, 0, 0.01f) << where;
    }
    // It comes back at half the speed at which it went out.
    hold(GRIND, RAIL, 2);
    hold(IDLE, NONE, 1);
    // Two seconds on the rail bring the full 0.5 to the right, and after one second off it half of
    // that is left.
    EXPECT_NEAR(offset().x, 0.25f, 0.015f);
}

TEST_F(RiderRules, TheUnderBoardTriggerChecksEveryEleventhStayWhateverItTouches) {
    build({});
    place({}, 0);
    Scene& scene = app().scene();
    GameObject& ground = scene.create("slab");
    ground.setTag(kGroundTag);
    // Both colliders are alike except for the ground tag on this one, so the tag alone can make
    // the difference.
    Collider& floor = ground.add<SphereCollider>(1, Vec3{}, Collider::Role::Trigger);
    Collider& leaf = scene.create("leaf").add<SphereCollider>(1, Vec3{}, Collider::Role::Trigger);
    UnderCol& under = scene.create("wheels").add<UnderCol>();
    under.skater = rider();
    rider().skst->ToState(AIR, true);
    // A landing starts by taking the rider down to the ground.
    rider().DisHigh = 1;
    // Stays 2, 4, 6, 8 and 10 touch the ground and still do nothing. The leaf's stays count as
    // well: the eleventh stay is only the sixth on the ground, yet it is the one that lands.
    for (int stay = 1; stay <= 10; ++stay) {
        under.onTriggerStay(stay % 2 == 0 ? floor : leaf);
        ASSERT_EQ(rider().DisHigh, 1) << stay;
    }
    under.onTriggerStay(floor);
    EXPECT_EQ(rider().DisHigh, 0);
}

TEST_F(RiderRules, OutsideABattleAnyRiderPartBumpsListedOrNot) {
    Skater& own = *DB::instance().Skaters[1];
    Skater& other = *DB::instance().Skaters[2];
    // The rider is only taken off the list; the reference fetched before keeps pointing at it in
    // the scene, and its feet still have to bump.
    DB::instance().Skaters.pop_back();
    own.Rigi->useGravity = false;
    own.Tra->setPose({1, 0, 0}, {});
    other.Tra->setPose({}, {});
    CenterCol& centre = *own.object().getInChildren<CenterCol>();
    for (auto* foot : other.object().getAllInChildren<FootCol>()) {
        own.halt();
        own.Rigi->accelerate();
        centre.onTriggerEnter(foot->object().require<Collider>());
        own.Rigi->accelerate();
        // Starting at rest, one step gives a velocity of force times step over mass, so this turns
        // it back into the force. Gravity is off, or it would show in the upward part.
        const Vec3 force = own.Rigi->velocity() * own.Rigi->mass() / kStep;
        EXPECT_NEAR(force.x, 5000, 50);
        EXPECT_NEAR(force.y, 5000, 50);
    }
}

TEST_F(RiderRules, UnpairedWarpPointsLeadToTheirNeighboursInTheList) {
    DB::instance().SetWarps({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}});
    // Points pair up in list order, 1 with 2 and 3 with 4. The fifth has no partner and leads to
    // itself, and 9, which is not in the list, leads to 1.
    const std::pair<float, float> trips[] = {{2, 1}, {3, 4}, {5, 5}, {9, 1}};
    for (const auto& [from, to] : trips) {
        // Puts the rider at the start of the trip first. Without it the row from 5 to 5 would
        // begin where the last trip ended.
        rider().Warp({from, 0, 0});
        rider().SeekAndWarp({from, 0, 0});
        EXPECT_EQ(position().x, to);
    }
}

TEST_F(RiderRules, TheGrindPreviewHangsInTheAirAndComesDownAgain) {
    build({});
    place({}, 0);
    rider().ShowTrickGrind("GrindSmith");
    ASSERT_TRUE(untilState(GRIND, 1));
    EXPECT_FALSE(rider().Rigi->useGravity);
    EXPECT_TRUE(untilState(IDLE));
    // Gravity is off while the preview hangs; if it stayed off, the rider would not come down and
    // later jumps would not end.
    EXPECT_TRUE(rider().Rigi->useGravity);
    EXPECT_NEAR(position().y, 0, 0.1f);
}

TEST_F(RiderRules, NameTagsGrowWithDistanceAndVanishFarOffInABattle) {
    build({});
    place({}, 0);
    CameraController& camera = *rider().cameraController;
    // Keeps the camera from following the rider, which would undo the distance that each row sets
    // by hand.
    camera.WaitSkateUpdate = 100;
    GameObject& tag = rider().txmName->object();
    tag.setActive(true);

    using enum DB::GameMode;
    // A size of 0 is how the tag vanishes, while its object stays active. The height above the
    // rider follows the size, from 1.8 at 0 to 2.2 at 2.
    const struct {
        DB::GameMode mode;
        float distance, size, height;
    } cases[] = {
        {MYPARK, 10, 0.96f, 2.092f},
        {BATTLE, 54, 2, 2.2f},
        {BATTLE, 80, 0, 1.8f},
    };
    for (const auto& c : cases) {
        DB::instance().gameMode = c.mode;
        camera.transform().setPosition(position() + kRight * c.distance);
        wait(3);
        EXPECT_NEAR(tag.transform().localScale().y, c.size, 0.01f) << c.distance;
        EXPECT_NEAR(tag.transform().position().y - position().y, c.height, 0.01f) << c.distance;
    }
}

TEST_F(RiderRules, TheReturnButtonDropsTheRiderAtRestFacingThePark) {
    build({{.idPrefab = 2, .pos = {10, 0, 10}}});
    place({150, 0, 0}, 90, 10);
    wait(1);
    tap("btnReturn");
    wait(3);
    EXPECT_EQ(riderState(), IDLE);
    EXPECT_LT(rider().speed(), 0.1f);
    // Height is taken out of the direction, so only the heading towards the park's one part
    // counts.
    EXPECT_LT(angleBetween(rider().Tra->forward(), horizontal(Vec3{10, 0, 10} - position())), 1);
}

TEST_F(RiderRules, AFallIntoTheSeaSplashesAndEndsAtTheStart) {
    // The mission and its park have to be in the database before the park change, and the warp
    // then puts the rider at a place from which it falls into the water.
    DB::instance().CurrentMissionId = 10;
    DB::instance().dbJib.JsonParkMission = DBMission::GetJsonMission(10);
    rider().uiController->GoOtherPark(kMissionParkId, false);
    wait(1);
    rider().Warp({100, 1, 100});
    const auto& splash = app().scene().find("splash")->require<ParticleSystem>();
    ASSERT_TRUE(until([&] { return splash.isPlaying(); }, 2));
    // Taken at the moment of the splash: three seconds later the camera must not have moved at
    // all, and 1.5 s after that it has to be near the rider again.
    const Vec3 eye = rider().cameraController->transform().position();
    wait(3);
    EXPECT_EQ(rider().cameraController->transform().position(), eye);
    wait(1.5f);
    EXPECT_LT(distance(horizontal(position()), {10, 0, 0}), 1);
    EXPECT_LT(distance(rider().cameraController->transform().position(), position()), 4);
}

TEST_F(RiderRules, InABattleBumpTheBetterTrickWinsAndThenTheBetterPlace) {
    // The better trick decides first, so 300 against 150 stays put even from ninth place. With
    // equal tricks the worse place flies, by the difference of the places: 10 against 1 gives
    // strength 9 and a force of 15000 + 2000 * 9 = 33000.
    const struct {
        int ownTrick, otherTrick;
        const char* ownPlace;
        const char* otherPlace;
        int strength;  ///< With which the own rider flies; 0 when it stays.
    } cases[] = {{150, 300, "1", "2", 1}, {300, 150, "9", "1", 0}, {0, 150, "1", "2", 1}, {150, 0, "9", "1", 0},
                 {150, 150, "5", "3", 2}, {0, 0, "10", "1", 9},    {0, 0, "3", "5", 0},   {0, 0, "5", "", 0}};
    Skater& own = *DB::instance().Skaters[1];
    Skater& other = *DB::instance().Skaters[2];
    DB::instance().gameMode = DB::GameMode::BATTLE;
    own.score->TotalScoreBattle = 1;
    own.Rigi->useGravity = false;
    for (const auto& c : cases) {
        // Uses up a force left over from the row before, and the halt then removes the speed it
        // gave, so each bump is measured from rest.
        own.Rigi->accelerate();
        own.halt();
        own.Tra->setPose({1, 0, 0}, {});
        other.Tra->setPose({}, {});
        own.TrickInfoOnAir = c.ownTrick > 0 ? &trickWorth(c.ownTrick) : nullptr;
        other.TrickInfoOnAir = c.otherTrick > 0 ? &trickWorth(c.otherTrick) : nullptr;
        own.txmRank->text = c.ownPlace;
        other.txmRank->text = c.otherPlace;
        // The trigger is called by hand with the other rider's centre, so the bump does not wait
        // for the physics to find the contact.
        own.object().getInChildren<CenterCol>()->onTriggerEnter(other.CenterOfBalance->object().require<Collider>());
        own.Rigi->accelerate();
        const float force = own.Rigi->velocity().x * own.Rigi->mass() / kStep;
        EXPECT_NEAR(force, c.strength > 0 ? 15000 + 2000 * c.strength : 0, 50) << c.ownTrick << " " << c.ownPlace;
    }
}

TEST(FrameRateGuard, TakesTheShadowsOnlyFromASlowDevice) {
    for (const float rate : {8.0f, 12.0f}) {
        // A new ride for each rate gives the second rate a fresh start, with its shadows still on.
        Ride ride;
        // Runs 17 s of frames of equal length, 1/8 s or 1/12 s. The slower rate has to lose its
        // shadows and the faster one to keep them, so the guard's limit lies between the two.
        for (float left = 17; left > 0; left -= 1 / rate) app().runFrame(1 / rate);
        EXPECT_EQ(app().scene().findComponent<Light>()->shadows, rate > 10);
    }
}

}  // namespace
}  // namespace velmora
