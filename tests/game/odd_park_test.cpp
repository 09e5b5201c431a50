/*
 * Rides through a park of objects with extreme scales and then goes home, checking that positions
 * stay finite. The park is handed over as layout text in the DB, in the place of another player's
 * park, before GoOtherPark opens it.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "flow/ui_controller.h"
#include "park/jib_kinds.h"
#include "park/park_layout.h"
#include "playtest/playtest.h"
#include "rider/skater.h"
#include "state/db.h"

namespace velmora {
namespace {

// The loop tries the numbers 0 to 999 and skips those that are no kind.
constexpr int kHighestKind = 1000;

/// Every kind of object at one scale, crowded together, every other one tipped over.
std::string HeapOfObjects(Vec3 scale) {
    // The fixed seed puts the objects in the same places for each scale, so only the scale differs
    // between runs.
    Random random(1);
    JibListForJson layout;
    for (int kind = 0; kind < kHighestKind; ++kind) {
        if (!IsJibKind(kind)) continue;
        const Vec3 place{random.real(-25, 25), 0, random.real(-25, 25)};
        // Kind 7 is tipped by 1 * 90 degrees, kind 8 by none.
        layout.parkInfo.push_back({.idPrefab = kind, .pos = place, .rot = {kind % 2 * 90.f, 0, 0}, .sca = scale});
    }
    return WriteLayout(layout);
}

using OddPark = testing::TestWithParam<Vec3>;

TEST_P(OddPark, ADownloadThatNoEditorWouldMakeCanBeRiddenAndLeft) {
    Playtest player;
    player.waitForRiding();
    DB& db = DB::instance();
    db.IsAllowMO = -1;
    db.dbJib.JsonParkOther = HeapOfObjects(GetParam());
    auto& hub = *app().scene().findComponent<UIController>();
    hub.GoOtherPark(kOtherParkId, false);
    player.stick(Playtest::Stick::Push, {0.3f, 1});
    // Thirty jumps of 1.5 seconds each make 45 seconds of riding with the stick held.
    for (int jump = 0; jump < 30; ++jump) {
        player.run("press btnOllie\n wait 0.3\n release btnOllie\n wait 1.2");
        for (const Ref<Skater>& rider : db.Skaters) ASSERT_TRUE(std::isfinite(length(rider->Tra->position())));
    }
    hub.goHome();
    player.wait(3);
    // Fails for NaN as well, since no comparison with NaN holds.
    EXPECT_LT(length(player.rider().Tra->position()), 200);
}

INSTANTIATE_TEST_SUITE_P(Scales, OddPark,
                         testing::Values(Vec3{}, Vec3{0, 1, 1}, Vec3{5, 0, 5}, Vec3{1, 1, 0}, Vec3{1e-30f, 9, 1e-30f},
                                         Vec3{100, 100, 100}));

}  // namespace
}  // namespace velmora
