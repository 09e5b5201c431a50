/*
 * Builds objects and whole parks in a running game and probes them with downward rays, to check
 * that models, grind triggers, ramps and provisioned parks fit together. The tests load a layout
 * through visit and then measure it with heightAt; showAlone does this for a single kind, which is
 * then placed(0).
 */
#include "park/park_generator.h"
#include "park_fixture.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/data_files.h"
#include "rider/triggers/grind_col.h"

namespace velmora {
namespace {

class Objects : public ParkTest {
protected:
    /// The highest solid surface at a place.
    float heightAt(Vec3 place) {
        // Returned when nothing solid lies below, low enough to fail any comparison of heights.
        float height = -1000;
        for (const RaycastHit& hit : game.service<Physics>().raycastAll(withY(place, 100), kDown)) {
            // The ray also reports colliders of other roles, such as triggers, which must not
            // count as ground.
            if (hit.collider->role() == Collider::Role::Solid) height = std::max(height, hit.point.y);
        }
        return height;
    }

    void showAlone(int kind) { visit(LayoutOf({{.idPrefab = kind}})); }
};

TEST_F(Objects, EveryKindHasALightModelOfItsCatalogueSize) {
    int singles = 0;
    int triangles = 0;
    for (const JibStockInfo& info : db.dbJib.defaultJibStockInfoes) {
        showAlone(info.IdPrefab);
        Bounds bounds;
        for (MeshRenderer* renderer : placed(0).getAllInChildren<MeshRenderer>()) {
            bounds = bounds.including(renderer->bounds());
            // Sections count neither here nor in singles, so the average below is over single
            // objects.
            if (!IsSection(info.IdPrefab)) triangles += renderer->mesh->triangleCount();
        }
        singles += !IsSection(info.IdPrefab);
        // The height is taken from the ground up, so parts sunk below it do not add to it.
        const Vec3 size = withY(bounds.size(), bounds.max.y);
        // A catalogue size of 4 accepts sides from 3.76 to 4.24, and one fitting side is enough.
        const auto fits = [&](float side) { return std::abs(side - info.Size) <= 0.06f * info.Size; };
        const bool bySide = fits(size.x) || fits(size.y) || fits(size.z);
        // These corners are as wide as their ramps are deep.
        EXPECT_TRUE(bySide || (info.IdPrefab >= 11 && info.IdPrefab <= 13)) << info.IdPrefab << ": " << vecToStr(size);
    }
    EXPECT_LT(triangles / singles, 250);
}

TEST_F(Objects, EveryGrindTriggerLiesOnSomethingSolid) {
    for (const JibStockInfo& info : db.dbJib.defaultJibStockInfoes) {
        showAlone(info.IdPrefab);
        for (const GrindCol* grind : placed(0).getAllInChildren<GrindCol>()) {
            const Transform& line = grind->transform();
            // Lines whose centre is below ground have nothing to lie on.
            if (line.position().y < 0) continue;
            for (const float along : {-0.3f, 0.01f, 0.3f}) {
                // Positions are in the trigger's own space, so they scale with its length.
                const Vec3 point = line.transformPoint({0, 0, along});
                EXPECT_NEAR(heightAt(point), point.y, 0.03) << info.IdPrefab << ' ' << grind->object().name();
            }
        }
    }
}

TEST_F(Objects, RampsRiseToTheirLips) {
    const struct {
        int kind;
        Vec3 top;
    } cases[] = {{2, {5.9f, 1.5f, 5.9f}}, {5, {0, 0.75f, 0}},        {6, {1, 1.125f, 1.5f}}, {8, {0, 1.5f, 1.51f}},
                 {9, {0, 2, 1.51f}},      {10, {0, 2.5f, 1.45f}},    {17, {0, 1.5f, 2.01f}}, {12, {-2, 2, 2}},
                 {15, {-4, 2, 4}},        {31, {-1.9f, 1.5f, 1.9f}}, {56, {0, 12, 20}}};
    for (const auto& c : cases) {
        showAlone(c.kind);
        EXPECT_NEAR(heightAt(c.top), c.top.y, 0.01) << c.kind;
    }
}

TEST_F(Objects, StairsAreASlopeOnlyForARunner) {
    constexpr Vec3 kBehindANosing{0, 0, -0.7f};
    showAlone(30);
    EXPECT_NEAR(heightAt(kBehindANosing), 0.5, 0.01);
    editor.ActivateRunPlate(true);
    // The same spot rises from the step at 0.5 to the slope at 0.74 once the run plate is active.
    EXPECT_NEAR(heightAt(kBehindANosing), 0.74, 0.01);
}

TEST_F(Objects, StarterParksMeetTheirBlocksFlushAllRound) {
    for (int seed = 1; seed <= 10; ++seed) {
        Random random(seed);
        std::vector<Jib> park = PlanStarterPark(random);
        // Checked before the erasure below, so the limit applies to the full park.
        EXPECT_LE(std::ssize(park), ParkEditor::NumJibMax);
        // Keeps kinds below 20 and 30 to 33; the others could stand over an edge and hide the
        // surface being measured.
        std::erase_if(park,
                      [](const Jib& jib) { return jib.idPrefab >= 20 && (jib.idPrefab < 30 || jib.idPrefab > 33); });
        visit(LayoutOf(park));
        for (const GameObject* jib : jibs.placedObjects()) {
            if (KindOf(jib->name()) != 2) continue;
            const Transform& block = jib->transform();
            // A block of scale 1 has its top at 1.5, as the ramp test shows for kind 2.
            const float top = 1.5f * block.localScale().y;
            for (const Vec3 out : {kRight, -kRight, kForward, -kForward}) {
                for (const float along : {-5.5f, -2.5f, 0.5f, 2.5f, 5.5f}) {
                    const Vec3 edge = block.transformPoint(out * 6 + cross(out, kUp) * along);
                    // Probes just outside the edge, so the ray meets the adjoining ramp and not
                    // the block itself.
                    EXPECT_NEAR(heightAt(edge + out * 0.03f), top, 0.02) << "seed " << seed << " at " << vecToStr(edge);
                }
            }
        }
    }
}

TEST_F(Objects, ProvisionedParksAreBuiltWhole) {
    const std::vector<std::string> files = ListDataFiles("provision/objects/jsonPark");
    EXPECT_GE(files.size(), 8U);
    for (const std::string& file : files) {
        const std::string text = ReadDataFile(file);
        ASSERT_TRUE(visit(text)) << file;
        // Each entry opens one brace and the layout itself one more, so a dropped entry makes the
        // counts differ.
        EXPECT_EQ(jibs.GetJibsCount(), std::ranges::count(text, '{') - 1) << file;
    }
}

TEST_F(Objects, BattleRidersAreDroppedInClearOfEverything) {
    constexpr float kSpawnHeight = 8;
    for (int number = 10; number <= 13; ++number) {
        visit(ReadDataFile("provision/objects/jsonPark/pj_battle_" + std::to_string(number) + ".json"));
        float highest = 0;
        for (float x = -40; x <= 40; x += 2) {
            // Samples every 2 units over an 80 by 80 area, which is 41 * 41 rays per park.
            for (float z = -40; z <= 40; z += 2) highest = std::max(highest, heightAt({x, 0, z}));
        }
        // Leaves at least 3 units of air: nothing sampled may reach a height of 5.
        EXPECT_LT(highest, kSpawnHeight - 3) << number;
    }
}

}  // namespace
}  // namespace velmora
