/*
 * Checks the arithmetic behind the editor's gizmos with tables of drags and expected results, and
 * the branch control by dragging it in a small app. The rules are plain functions of their
 * arguments and need no scene, while the dragger is a component and gets a canvas and a frame.
 * Several limits are pinned by cases on either side of them.
 */
#include "park/editor/gizmo_rules.h"

#include <gtest/gtest.h>

#include "content/screens/kit.h"
#include "park/editor/branch_center_dragger.h"
#include "support/test_app.h"

namespace velmora {
namespace {

// Heights stay between -10 and 100, but kind 59 stops at 0. A height of 0.09 snaps to 0 under a
// mere yaw, and is kept under a pitch of 5.
TEST(GizmoRules, AHeightIsBoundedAndSnapsOnlyWhenUpright) {
    const struct {
        float height;
        Vec3 angles;
        int kind;
        float expected;
    } cases[] = {
        {-30, {}, 0, -10},
        {130, {}, 0, 100},
        {-3, {}, 59, 0},
        {0.09f, {0, 40, 0}, 0, 0},
        {0.09f, {5, 0, 0}, 0, 0.09f},
        {0.1f, {}, 0, 0.1f},
    };
    for (const auto& c : cases) EXPECT_EQ(DraggedHeight(c.height, c.angles, c.kind), c.expected);
}

TEST(GizmoRules, AnArrowSeenEndOnIsNotOfferedAndADragStopsShortOfThat) {
    const Vec3 eye{0, 10, -10};
    // The eye sees the origin 45 degrees below it, so an axis dipping 24 degrees is 21 off the
    // line of sight and one dipping 26 is 19 off. The limit lies between.
    const struct {
        Vec3 axis;
        bool isEndOn;
    } arrows[] = {
        {kForward, false},
        {normalized(Vec3{0, -1, 1}), true},
        {normalized(Vec3{0, -std::tan(24 * kDegToRad), 1}), false},
        {normalized(Vec3{0, -std::tan(26 * kDegToRad), 1}), true},
    };
    for (const auto& c : arrows) EXPECT_EQ(IsSeenEndOn(eye, {}, c.axis), c.isEndOn) << c.axis.y;

    // The points of the z and y axes through the origin that are nearest the eye lie 10 from it, and the axes are seen
    // at 22 degrees 24.75 beyond those.
    const struct {
        // The 24.75 is 10 / tan 22. The nearest point on z is -10, hence the stops at 14.75 and
        // -34.75; on y it is 10, hence 34.75.
        Vec3 start, axis;
        float along;
        Vec3 expected;
    } drags[] = {
        {{}, kForward, 8, {0, 0, 8}},
        {{}, kForward, 60, {0, 0, 14.75f}},
        {{}, kForward, -60, {0, 0, -34.75f}},
        {{}, kUp, 200, {0, 34.75f, 0}},
        {{390, 0, 300}, kRight, 50, {400, 0, 300}},
        {{390, 0, 300}, kForward, 150, {390, 0, 400}},
        // Already seen at less than 22 degrees, or beyond the ground's edge: it stays, or comes back.
        {{0, 0, 20}, kForward, 0, {0, 0, 20}},
        {{0, 0, 20}, kForward, 5, {0, 0, 20}},
        {{0, 0, 20}, kForward, -10, {0, 0, 10}},
        {{0, 36, 0}, kUp, 0, {0, 36, 0}},
        {{410, 0, 0}, kRight, 3, {410, 0, 0}},
        {{410, 0, 0}, kRight, -3, {407, 0, 0}},
    };
    for (const auto& c : drags) {
        EXPECT_LT(distance(DraggedPosition(c.start, c.axis, c.along, eye), c.expected), 0.01f) << c.along;
    }
}

TEST(GizmoRules, AnglesTurnInStepsOfFiveDegreesWithHalvesToEven) {
    // The cases fit 0.75 of drag to a step: 13.4 is 17.9 steps, rounded to 18, or 90 degrees. Half
    // a step rounds to 0 and one and a half to 2. The turn is rounded and not the sum, so the
    // starting 2 survives.
    const struct {
        Vec3 drag;
        Vec3 expected;
    } cases[] = {
        {{13.4f, 0, 0}, {0, 92, 0}},
        {{0, -1.5f, 0}, {0, 2, -10}},
        {{0, 0, 0.375f}, {0, 2, 0}},
        {{0, 0, 1.125f}, {10, 2, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(DraggedAngles({0, 2, 0}, c.drag), c.expected);
}

TEST(GizmoRules, AScaleChangesInTenthsMirrorsAtZeroAndStopsAtTen) {
    // The cases fit 5 of drag to 1.0 of scale: 2.6 gives 0.52, rounded to 0.5. On z a negative
    // drag enlarges. On y, -7 takes 1 to -0.4, which becomes 0.4.
    const struct {
        Vec3 drag;
        bool even;
        Vec3 expected;
    } cases[] = {
        {{2.6f, 0, 0}, false, {1.5f, 1, 1}}, {{0, 0, -5}, false, {1, 1, 2}}, {{0, -7, 0}, false, {1, 0.4f, 1}},
        {{0, 90, 0}, false, {1, 10, 1}},     {{5, 0, 0}, true, {2, 2, 2}},   {{90, 0, 0}, true, {10, 10, 10}},
    };
    for (const auto& c : cases) EXPECT_TRUE(nearlyEqual(DraggedScale(kOne, c.drag, c.even), c.expected));
    EXPECT_EQ(ScaleLabel(0.7f), "70%");
    EXPECT_EQ(AngleLabel(89.6f), "90°");
}

TEST(BranchCenterDragger, RunsTheActionOfItsSectorAndSpringsBack) {
    TestApp game;
    auto& dragger =
        kit::Group().build(kit::NewCanvas(game.scene(), "canvas", kit::Depth::Screens)).add<BranchCenterDragger>();
    std::string chosen;
    dragger.ActDragUpReturn = [&] { chosen = "return"; };
    dragger.ActDragUpNose = [&] { chosen = "nose"; };
    dragger.ActDragUpCoffin = [&] { chosen = "coffin"; };
    game.runFrame();

    // Both direction and length decide: along negative y, 100 acts, while 90 is too short and 270
    // too far.
    const std::pair<Vec2, const char*> cases[] = {
        {{0, -100}, "return"}, {{100, -100}, "nose"}, {{-100, -100}, "nose"}, {{10, 200}, "coffin"},
        {{100, 0}, ""},        {{0, -90}, ""},        {{0, -270}, ""},
    };
    for (const auto& [drag, expected] : cases) {
        // A drag without an action calls nothing, so the previous choice has to be cleared first.
        chosen.clear();
        dragger.onDrag({.point = drag});
        dragger.onRelease({});
        EXPECT_EQ(chosen, expected);
        EXPECT_EQ(dragger.rect().anchoredPosition, Vec2{});
    }
}

}  // namespace
}  // namespace velmora
