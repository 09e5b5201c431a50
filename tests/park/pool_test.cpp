/*
 * Adds, removes, undoes and redoes park objects through the editor, and checks how objects, deploy
 * ids and units of stock are used again. Results are read from object names, which join a
 * three-digit id and a kind, such as 000_005, and from the counts in the list and the database.
 * Undo and redo walk one history, so the edits made earlier in a test decide what a later step
 * reverts.
 */
#include <set>

#include "park_fixture.h"

namespace velmora {
namespace {

class Pool : public ParkTest {
protected:
    Transform& add(int kind) {
        editor.AppearJib(kind, false);
        return *editor.SelectTransform;
    }

    /// What a player could tell apart: the placed objects and the stock.
    std::string state() {
        std::string text = std::to_string(remaining(kWarpGateKind)) + ' ' + std::to_string(remaining(67));
        for (const GameObject* jib : jibs.placedObjects()) {
            const Transform& where = jib->transform();
            text += ' ' + jib->name() + vecToStr(where.position()) + vecToStr(where.localScale()) +
                    std::to_string(roundToInt(where.eulerAngles().y));
        }
        EXPECT_EQ(jibs.GetJibsCount(), std::ssize(jibs.placedObjects()));
        return text;
    }

    void editAtRandom(Random& random) {
        const std::vector<GameObject*> objects = jibs.placedObjects();
        // With nothing placed the action is forced to 0, an add, because removing and moving need
        // an object to pick.
        const int action = objects.empty() ? 0 : random.integer(0, 4);
        if (action <= 1) {
            add(random.pick(std::array{5, 67, kWarpGateKind, 500}));
        } else if (action == 2) {
            GameObject& jib = *random.pick(objects);
            editor.removeJib(jib.transform());
            db.dbJib.IncrementUnlockJib(KindOf(jib.name()));
        } else if (action == 3) {
            Transform& jib = random.pick(objects)->transform();
            jib.setPose({random.real(-50, 50), 0, 1}, Quat::euler(0, 5.0f * random.integer(0, 71), 0));
            jib.setLocalScale(kOne * random.real(1, 2));
            jibs.SetInfo(jib);
        } else {
            editor.stepHistory(true);
        }
    }
};

TEST_F(Pool, ObjectsAreTakenAgainLowestIdFirstAlsoAfterASave) {
    Transform& first = add(5);
    Transform& second = add(5);
    first.setPosition({3, 7, 4});
    editor.removeJib(second);
    editor.removeJib(first);
    editor.ReservePark();
    EXPECT_TRUE(savedObjects().empty());

    EXPECT_EQ(&add(5), &first);
    EXPECT_EQ(first.object().name(), "000_005");
    EXPECT_EQ(first.position(), (Vec3{3, 0, 4}));
    // Id 1 is free, but its object is of kind 5, so kind 8 gets the next new id, 2.
    EXPECT_EQ(add(8).object().name(), "002_008");
}

TEST_F(Pool, AWarpPairIsOneStepAndOneUnitOfStock) {
    Transform& gate = add(kWarpGateKind);
    EXPECT_EQ(jibs.GetJibsCount(), 2);
    EXPECT_EQ(jibs.GetActionCount(), 1);
    EXPECT_EQ(remaining(kWarpGateKind), 0);
    editor.stepHistory(true);
    EXPECT_EQ(jibs.GetJibsCount(), 0);
    EXPECT_EQ(remaining(kWarpGateKind), 1);
    editor.stepHistory(false);
    // Removing one gate takes its partner along and counts as one action, the second after the
    // redone add.
    editor.removeJib(gate);
    EXPECT_EQ(jibs.GetJibsCount(), 0);
    EXPECT_EQ(jibs.GetActionCount(), 2);
}

TEST_F(Pool, UndoingEverythingRestoresTheParkAndRedoingRestoresTheResult) {
    startWith(LayoutOf({{.idPrefab = 67, .pos = {9, 0, 9}, .rot = {0, 45, 0}}, {.idPrefab = 5, .pos = {1, 2, 3}}}));
    const std::string original = state();
    Random random(4);
    for (int edit = 0; edit < 300; ++edit) editAtRandom(random);
    // A random undo may leave steps that can be redone. A new edit drops them; otherwise the redo
    // loop below would run past this result.
    add(5);
    const std::string result = state();

    while (editor.stepHistory(true)) {
    }
    EXPECT_EQ(state(), original);
    while (editor.stepHistory(false)) {
    }
    EXPECT_EQ(state(), result);
}

// Eight parks of 200 objects ask for 1600 ids in turn. Each park must get 200 distinct ones while
// the editor's children stop at kDeployIdCount, so objects of earlier parks have to make way.
TEST_F(Pool, DeployIdsStayUsableBeyondAThousandObjects) {
    for (int kind = 0; kind < 8; ++kind) {
        visit(LayoutOf(std::vector<Jib>(200, {.idPrefab = kind})));
        game.runFrame();
        std::set<int> ids;
        for (const GameObject* jib : jibs.placedObjects()) {
            ASSERT_EQ(KindOf(jib->name()), kind);
            ids.insert(DeployIdOf(jib->name()));
        }
        EXPECT_EQ(ids.size(), 200U);
    }
    EXPECT_EQ(std::ssize(editor.object().children()), kDeployIdCount);
}

TEST_F(Pool, TheHistoryForgetsAnObjectWhoseIdIsTaken) {
    editor.removeJib(add(5));
    // Makes the ids look used up, so kind 8 must take id 0 from the removed object. That object's
    // add and removal then leave the history, and a single undo remains.
    jibs.idDepInc = kDeployIdCount;
    EXPECT_EQ(add(8).object().name(), "000_008");
    EXPECT_TRUE(editor.stepHistory(true));
    EXPECT_FALSE(editor.stepHistory(true));
}

TEST_F(Pool, EdgeTriggersKeepTheirWidthAtAnySize) {
    const auto widthAt = [this](float scale) {
        visit(LayoutOf({{.idPrefab = 3, .sca = kOne * scale}}));
        return placed(0).findChild("colYoko1")->transform().worldScale().x;
    };
    const float designed = widthAt(1);
    // The repeated 4 would reveal a correction that builds up on a reused object, and the final 1
    // a correction that is left behind.
    for (const float scale : {4.0f, 4.0f, 1.0f}) EXPECT_NEAR(widthAt(scale), designed, 1e-4);
}

}  // namespace
}  // namespace velmora
