/*
 * Builds a park through the editor's own buttons and handles, saves it, restarts the game and
 * rides what was built. Positions are kept as values before the restart, and the objects are
 * looked up afresh after it. Each ride places the rider behind an object, pushes toward it and
 * waits for a sign that it worked: a height, a state or a place.
 */
#include <nlohmann/json.hpp>

#include "editor/editor_fixture.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "rider/skater.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr int kKicker = 8;
constexpr int kLongFlatBar = 39;

class Building : public Editor {
protected:
    // Leaves the selected object turned by 30 degrees and 1.5 times as long. The stretch follows
    // the object's forward direction, which is read only after the turn has changed it.
    void turnAndStretch() {
        play.tap("btnRot");
        dragHandle("colRotX", kRight * 4.5f);
        play.tap("btnScale");
        dragHandle("colScaleZ", selection().forward() * -2.5f);
    }

    void paint(int material) {
        play.tap("btnTexEach");
        play.tap("btnsThmTex[" + std::to_string(material) + ']');
        play.tap("btnTexEach");
    }

    void saveAndRestart() {
        // Ends the selection first, so the park is saved with no object still being edited.
        deselect();
        save();
        play.restart();
        play.waitForRiding();
    }

    // Gives the first object of that kind; one has to be in the park, since the search result is
    // used unchecked.
    const Transform& placed(int kind) {
        return jibs().objectOf(*std::ranges::find(jibs().Jibs, kind, &Jib::idPrefab)).transform();
    }

    /// Sets the rider down that far before an object, and pushes toward it.
    void rideAt(const Transform& jib, float runUp) {
        // Lets go of the stick until the rider has come to rest in the new place, so that no
        // earlier push shapes the approach.
        play.stick(Playtest::Stick::Push, {});
        Skater& rider = play.rider();
        rider.transform().setPosition(jib.position() - jib.forward() * runUp);
        rider.Rigi->setVelocity({});
        rider.face(jib.position());
        play.wait(1.5f);
        play.stick(Playtest::Stick::Push, {0, 1});
    }

    float distanceTo(Vec3 place) { return distance(play.rider().transform().position(), place); }
};

TEST_F(Building, ARampAndARailAreShapedSavedFoundAgainAndRidden) {
    add(kKicker);
    dragHandle("colMoveX", kRight * 12);
    turnAndStretch();
    paint(4);
    const Vec3 rampPlace = selection().position();
    deselect();
    add(kLongFlatBar);
    dragHandle("colMoveX", kRight * -12);
    turnAndStretch();
    paint(20);
    const Vec3 railPlace = selection().position();
    saveAndRestart();

    ASSERT_EQ(jibs().GetJibsCount(), 2);
    const Transform& ramp = placed(kKicker);
    const Transform& rail = placed(kLongFlatBar);
    EXPECT_LT(distance(ramp.position(), rampPlace), 0.01f);
    EXPECT_LT(distance(rail.position(), railPlace), 0.01f);
    for (const Transform* jib : {&ramp, &rail}) {
        EXPECT_NEAR(jib->eulerAngles().y, 30, 0.01f);
        EXPECT_TRUE(nearlyEqual(jib->localScale(), {1, 1, 1.5f}));
    }
    // The material lands in the slot that suits the object, the bank's for the ramp and the rail's
    // for the bar.
    EXPECT_EQ(jibs().GetMatIdsByTra(ramp)[kBankSlot], 4);
    EXPECT_EQ(jibs().GetMatIdsByTra(rail)[kRailSlot], 20);

    rideAt(ramp, 25);
    EXPECT_TRUE(play.until([&] { return play.rider().transform().position().y > 1.6f; }, 8));
    play.wait(3);

    rideAt(rail, 40);
    // The run starts 40 away and the jump comes inside 19, early enough to land on the rail.
    ASSERT_TRUE(play.until([&] { return distanceTo(rail.position()) < 19; }, 8));
    play.tap("btnOllie");
    EXPECT_TRUE(play.until([&] { return play.state()["rider"]["state"] == "GRIND"; }, 3));
}

TEST_F(Building, AWarpPairIsPlacedAndRiddenThrough) {
    DB::instance().CurrentCoin = 100'000;
    // Copied before the drag; the line has to run from this place to where the selected gate ends
    // up.
    const Vec3 exit = add(kWarpGateKind).position();
    EXPECT_FALSE(shows("btnScale"));
    dragHandle("colMoveX", kRight * 20);
    EXPECT_EQ(editor().warpLine->points, (std::vector{exit, selection().position()}));
    saveAndRestart();

    ASSERT_EQ(jibs().GetJibsCount(), 2);
    rideAt(jibs().placedObjects().front()->transform(), 12);
    // The gates stand about 20 apart, so being within 3 of the exit means the rider came through.
    EXPECT_TRUE(play.until([&] { return distanceTo(exit) < 3; }, 6));
}

}  // namespace
}  // namespace velmora
