/*
 * Works the park editor through simulated taps, drags, pinches and keys, and checks the selected
 * object, the camera, the stock of kinds, the coins and the edit history. Handles are found by
 * projecting their world position to the screen, so a drag given as a world offset should move the
 * object by that offset. Many tests end with an undo, both to check that an edit is exactly one
 * step and to restore the start for the next case. The last test runs a long random series of
 * edits and compares snapshots of the whole park.
 */
#include <map>

#include <fmt/format.h>

#include "editor/editor_fixture.h"
#include "park/editor/ui_edit_park.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/control.h"
#include "platform/ui/widget.h"
#include "rider/camera/camera_controller.h"
#include "rider/skater.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr int kBank = 0;
constexpr int kRail = 25;
constexpr int kLimitedKind = 42;

/// The placed objects and the stock, whatever their order.
std::vector<std::string> Snapshot(const JibList& jibs) {
    std::vector<std::string> lines;
    // Rounds to hundredths, 1.234 giving 123, so that tiny float differences after an undo and
    // redo do not count as changes.
    const auto text = [](Vec3 v) {
        return fmt::format("{} {} {};", roundToInt(v.x * 100), roundToInt(v.y * 100), roundToInt(v.z * 100));
    };
    for (const GameObject* jib : jibs.placedObjects()) {
        const Transform& place = jib->transform();
        // Forward and up together fix the rotation, without the ambiguity of a quaternion and its
        // negative.
        lines.push_back(jib->name() + text(place.position()) + text(place.forward()) + text(place.up()) +
                        text(place.localScale()));
    }
    // Lists only kinds with units in use, which shows a unit lost or returned twice.
    for (const JibStockInfo& kind : DB::instance().dbJib.defaultJibStockInfoes) {
        if (kind.Remain != kind.Stock) lines.push_back(fmt::format("{} of {}", kind.Remain, kind.IdPrefab));
    }
    // The editor's own count goes in too, so it must agree before and after even if the list of
    // objects does.
    lines.push_back(fmt::format("{} counted", jibs.GetJibsCount()));
    std::ranges::sort(lines);
    return lines;
}

TEST_F(Editor, AMovedObjectFollowsTheFinger) {
    const Transform& bank = add(kBank);
    const std::pair<const char*, Vec3> drags[] = {
        {"colMoveX", {6, 0, 0}}, {"colMoveZ", {0, 0, -5}}, {"colMoveY", {0, 3, 0}}};
    for (const auto& [handle, offset] : drags) {
        const Vec3 before = bank.position();
        dragHandle(handle, offset);
        // The allowance grows with the drag: 0.48 for the 6 units along X, 0.24 for the 3 upward.
        EXPECT_LT(distance(bank.position(), before + offset), 0.08f * length(offset)) << handle;
    }
    // One step for the addition and one for each of the three drags.
    EXPECT_EQ(jibs().GetActionCount(), 4);
}

// Seen end-on, an arrow would carry the object off towards the horizon at a touch, so it is not offered. Where arrows
// cross on the screen, the one drawn under the finger is the one that is dragged.
TEST_F(Editor, AnArrowMovesAlongItsOwnAxisOnlyAndKeepsTheObjectWithinReach) {
    // Slider values, and the arrow that points at the camera or away from it there.
    const struct {
        float yaw, pitch;
        std::string_view endOn;
    } views[] = {
        {-0.5f, 0.6f, ""},         {-0.1f, 0.6f, ""},           {0.1f, 0.45f, ""},         {0.5f, 0.3f, ""},
        {0, 0.1f, "colMoveZ"},     {1, 0.15f, "colMoveZ"},      {-0.5f, 0.1f, "colMoveX"}, {0.5f, 0.15f, "colMoveX"},
        {0.3f, 0.98f, "colMoveY"}, {-0.75f, 0.98f, "colMoveY"},
    };
    const std::pair<const char*, Vec3> arrows[] = {{"colMoveX", kRight}, {"colMoveY", kUp}, {"colMoveZ", kForward}};
    const Transform& rail = add(kRail);
    CameraController& camera = *editor().cameraController;
    Transform& eye = Camera::main()->transform();
    const Vec2 screen{static_cast<float>(play.game().screen().width), static_cast<float>(play.game().screen().height)};
    // Brings a point inside the screen, at least the border away from its edges. A negative border
    // widens the area beyond the screen instead.
    const auto within = [&](Vec2 point, float border) {
        return Vec2{std::clamp(point.x, border, screen.x - border), std::clamp(point.y, border, screen.y - border)};
    };
    const auto undo = [&](Vec3 before) {
        // The history keeps no change as small as this.
        if (distance(rail.position(), before) < 1e-4f) return;
        play.tap("btnUndo");
        // A failed assertion here leaves only this lambda; the loops around it go on.
        ASSERT_LT(distance(rail.position(), before), 1e-4f);
    };
    for (const auto& view : views) {
        // The handler is called by hand after the value is set, so that the camera surely follows
        // the slider.
        for (const auto& [slider, value] : {std::pair{&*camera.sliderH, view.yaw}, {&*camera.sliderV, view.pitch}}) {
            slider->setValue(value);
            slider->onValueChanged(value);
        }
        play.wait(0.1f);
        // A drag over empty space pans the camera, so the pose is kept and put back before the
        // next arrow is tried.
        const Vec3 eyeAt = eye.position();
        const Quat eyeTurn = eye.rotation();
        for (const auto& [name, axis] : arrows) {
            const std::string where = fmt::format("{} seen at {} {}", name, view.yaw, view.pitch);
            const GameObject& handle = *editor().cursorMove->findChild(name);
            // Worked out anew at each call, because the handle moves with the object.
            const auto grip = [&] {
                return handle.transform().transformPoint(handle.require<SphereCollider>().center());
            };
            const Vec2 from = pointOf(grip());
            if (view.endOn == name) {
                EXPECT_FALSE(handle.activeSelf()) << where;
                // There the finger holds another arrow, or pans the view.
                const Vec3 before = rail.position();
                play.drag(from, from + Vec2{150, -150}, 0.4f);
                // The finger may have caught a different arrow, so the object may move, but not at
                // all along the hidden one's axis.
                EXPECT_EQ(dot(rail.position() - before, axis), 0) << where;
                undo(before);
                eye.setPose(eyeAt, eyeTurn);
                continue;
            }
            ASSERT_TRUE(handle.activeSelf()) << where;
            // The direction in which the arrow points on the screen, from its root to its grip.
            // Turned by a quarter, it gives the direction across.
            const Vec2 along = normalized(from - pointOf(handle.transform().position()));
            const Vec2 across{-along.y, along.x};
            float farthest = 0;
            // Far out along the arrow, far back through the object, and to both sides. Each drag
            // is undone, so the starting point holds for all four.
            for (const Vec2 to : {from + along * 500, from - along * 500, from + across * 300, from - across * 300}) {
                const Vec3 before = rail.position();
                play.drag(from, within(to, 5), 0.4f);
                const Vec3 moved = rail.position() - before;
                // Whatever is left after taking out the part along the axis must be exactly zero,
                // with no tolerance.
                EXPECT_EQ(moved - axis * dot(moved, axis), Vec3{}) << where;
                // Single drags may be cut short by the screen or the park's limits, so only the
                // longest of the four has to show that the arrow really moves the object.
                farthest = std::max(farthest, std::abs(dot(moved, axis)));
                const Vec3 place = rail.position();
                EXPECT_LE(std::max(std::abs(place.x), std::abs(place.z)), kParkReach) << where;
                EXPECT_TRUE(place.y >= -10 && place.y <= 100) << where;
                // Still there for the finger to take again.
                EXPECT_TRUE(handle.activeSelf()) << where;
                const Vec2 gripNow = pointOf(grip());
                // The grip may leave the screen by at most 15% of its height, 108 pixels on a
                // screen 720 high.
                EXPECT_EQ(within(gripNow, -0.15f * screen.y), gripNow) << where << " to " << to.x << ", " << to.y;
                undo(before);
            }
            EXPECT_GT(farthest, 3) << where;
        }
    }
}

// An arrow is offered from a little nearer the line of sight than a drag may take it, so that after a drag it is still
// there. Pressed in that band, it holds the object where it stands until the finger moves it away from the line.
TEST_F(Editor, APressAloneMovesNothingWhereAnArrowIsOfferedAtItsNarrowest) {
    // The yaw is a slider value but the pitch is in degrees, so that the narrow band can be stated
    // directly; 68.5 degrees becomes the slider value 0.761.
    const struct {
        float yaw, pitch, away;
        const char* arrow;
        Vec3 axis;
    } views[] = {
        {0, 68.5f, 20, "colMoveY", kUp},        {0, 69, 20, "colMoveY", kUp},
        {0.3f, 69.5f, 20, "colMoveY", kUp},     {0, 20.5f, 30, "colMoveZ", kForward},
        {0, 21.5f, 30, "colMoveZ", kForward},   {0.5f, 21, 30, "colMoveX", kRight},
        {-0.5f, 20.5f, 30, "colMoveX", kRight},
    };
    Transform& rail = add(kRail);
    CameraController& camera = *editor().cameraController;
    Transform& eye = Camera::main()->transform();
    for (const auto& view : views) {
        const std::string where = fmt::format("{} seen at {} {} from {}", view.arrow, view.yaw, view.pitch, view.away);
        camera.sliderH->setValue(view.yaw);
        camera.sliderH->onValueChanged(view.yaw);
        camera.sliderV->setValue(view.pitch / 90);
        camera.sliderV->onValueChanged(view.pitch / 90);
        // Backs the camera off along its line of sight, which keeps the object in the centre. This
        // has to follow the sliders, since they set the direction.
        eye.setPosition(rail.position() - eye.forward() * view.away);
        // The camera was moved by hand, so the cursor is fitted to the new distance here; the wait
        // then lets the handles be shown or hidden for this view.
        editor().CursorScaling(view.away, false);
        play.wait(0.1f);
        const GameObject& handle = *editor().cursorMove->findChild(view.arrow);
        ASSERT_TRUE(handle.activeSelf()) << where;
        const Vec3 grip = handle.transform().transformPoint(handle.require<SphereCollider>().center());
        const Vec3 before = rail.position();
        const int history = jibs().GetActionCount();
        play.tap(pointOf(grip));
        EXPECT_EQ(rail.position(), before) << where;
        // A press that moves nothing must not leave an empty step for the player to undo.
        EXPECT_EQ(jibs().GetActionCount(), history) << where;

        // Toward the line of sight it stays; away from it, it follows.
        const Vec3 nearer = view.axis * dot(eye.forward(), view.axis) * 3;
        play.drag(pointOf(grip), pointOf(grip + nearer), 0.3f);
        EXPECT_EQ(rail.position(), before) << where;
        play.drag(pointOf(grip), pointOf(grip - nearer), 0.3f);
        // The same distance the other way is followed, by more than 2 of its nearly 3 units.
        EXPECT_LT(dot(rail.position() - before, normalized(nearer)), -2) << where;
        play.tap("btnUndo");
        // Later views measure from the object's position, so it must be back exactly.
        ASSERT_EQ(rail.position(), before) << where;
    }
}

TEST_F(Editor, ATapSelectsAndDeselectsWhileADragPans) {
    const Transform& rail = add(kRail);
    deselect();
    ASSERT_FALSE(editor().SelectTransform);
    // The layer marks the selection: Default when the object is free, TransparentFX while it is
    // selected.
    EXPECT_EQ(rail.object().layer(), Layer::Default);

    const Vec3 eye = Camera::main()->transform().position();
    // Starts on the object itself, so only the movement separates this from the tap below that
    // selects it.
    play.drag(pointOf(rail.position()), pointOf(rail.position()) + Vec2{200, 0}, 0.3f);
    EXPECT_FALSE(editor().SelectTransform);
    EXPECT_GT(distance(Camera::main()->transform().position(), eye), 3);

    play.tap(pointOf(rail.position()));
    EXPECT_EQ(editor().SelectTransform, &rail);
    EXPECT_EQ(rail.object().layer(), Layer::TransparentFX);
    // Removes the selected object, so it needs the tap before it.
    play.key("R");
    EXPECT_EQ(jibs().GetJibsCount(), 0);
}

TEST_F(Editor, TheViewOrbitsBySlidersAndZoomsByPinchAndWheel) {
    const Vec3 pivot = add(kBank).position();
    const Transform& camera = Camera::main()->transform();
    const auto away = [&] { return distance(camera.position(), pivot); };
    const float atFirst = away();
    play.tap("sliderH");
    play.tap("sliderV");
    EXPECT_NEAR(signedDegrees(camera.eulerAngles().y), 0, 1);
    EXPECT_NEAR(camera.eulerAngles().x, 48.6f, 1);
    // The sliders turn the camera around the object without changing its distance.
    EXPECT_NEAR(away(), atFirst, 0.01f);

    input().fingerDown(7, {300, 200});
    input().fingerDown(8, {400, 200});
    play.wait(0.1f);
    // The fingers go from 100 to 300 pixels apart, which brings the camera closer.
    input().fingerMove(8, {600, 200});
    play.wait(0.1f);
    input().fingerUp(7, {300, 200});
    input().fingerUp(8, {600, 200});
    play.wait(0.1f);
    const float pinched = away();
    EXPECT_LT(pinched, atFirst * 0.8f);

    input().turnWheel(-2, {300, 200});
    play.wait(0.1f);
    EXPECT_GT(away(), pinched);
    // Neither the pinch nor the wheel may count as a tap that ends the selection.
    EXPECT_TRUE(editor().SelectTransform);
}

// A second finger pinches the view and leaves the drag alone; the finger that stays on goes on with it.
TEST_F(Editor, ADragOutlastsASecondFingerAndEndsWithTheLastOne) {
    const Transform& bank = add(kBank);
    const Vec3 start = bank.position();
    // A point on the arrow's stem. The cursor is scaled, so the distance from the object is given
    // in the cursor's own units.
    const Vec3 stem = start + kRight * editor().cursorMove->transform().localScale().x * 3;
    const auto dragged = [&](bool liftTogether) {
        input().fingerDown(7, pointOf(stem));
        play.wait(0.1f);
        input().fingerMove(7, pointOf(stem + kRight * 4));
        play.wait(0.1f);
        input().fingerDown(8, {300, 500});
        play.wait(0.1f);
        // Moves on to 8 while the second finger is down; the object has to wait at 4.
        input().fingerMove(7, pointOf(stem + kRight * 8));
        play.wait(0.1f);
        EXPECT_LT(distance(bank.position(), start + kRight * 4), 0.4f) << "a pinch moves no object";
        if (liftTogether) {
            for (const int finger : {7, 8}) input().fingerUp(finger, {300, 500});
        } else {
            input().fingerUp(8, {300, 500});
            play.wait(0.1f);
            input().fingerMove(7, pointOf(stem + kRight * 6));
            play.wait(0.1f);
            // With the second finger gone, the object goes to where the first one is now, at 6.
            // What that finger covered during the pinch is not added on top.
            EXPECT_LT(distance(bank.position(), start + kRight * 6), 0.5f);
            input().fingerUp(7, pointOf(stem + kRight * 6));
        }
        play.wait(0.1f);
        EXPECT_FALSE(editor().goCyXinc->activeSelf());
        EXPECT_GT(distance(bank.position(), start), 3) << liftTogether;
        // Either way the drag is one step of the history.
        play.tap("btnUndo");
        // Back at the exact start, which the second run with both fingers lifted together relies
        // on.
        EXPECT_EQ(bank.position(), start) << liftTogether;
    };
    dragged(false);
    dragged(true);
}

// However a handle's drag ends, the release then looks for a tap off the selection, as any other release does: here it
// meets nothing at all, and the selection ends with its change kept.
TEST_F(Editor, AHandleReleasedOverNothingEndsTheSelection) {
    Transform& bank = add(kBank);
    // High above the park, seen from below, so that there is only sky behind the handle when it is
    // released.
    bank.setPosition({0, 60, 0});
    editor().ToScale();
    Transform& eye = Camera::main()->transform();
    eye.setPosition({0, 2, -15});
    eye.lookAt(bank.position());
    editor().CursorScaling(distance(eye.position(), bank.position()), true);
    play.wait(0.1f);
    dragHandle("colScaleX", kRight * 12);
    EXPECT_FALSE(editor().SelectTransform);
    EXPECT_GT(bank.localScale().x, 1.5f);
    // The selection is over, yet the stretch can still be undone, which shows that it went into
    // the history.
    play.tap("btnUndo");
    EXPECT_EQ(bank.localScale(), kOne);
}

TEST_F(Editor, ACopyKeepsItsPlaceThroughUndoAndALimitedKindIsRefused) {
    const Transform& bank = add(kBank);
    dragHandle("colMoveX", {8, 0, 0});
    play.tap("btnCopy");
    const Transform& copy = selection();
    dragHandle("colMoveZ", {0, 0, 5});
    play.tap("btnUndo");
    // A copy starts one unit off its original in X and Z. The undo takes back only the copy's own
    // move, not the copying nor the earlier move of the bank.
    EXPECT_EQ(copy.position(), bank.position() + Vec3({1, 0, 1}));

    deselect();
    // Two units in stock: the addition takes one, and the refused copy must leave the other.
    DB::instance().dbJib.SetUnlock(kLimitedKind, 2);
    add(kLimitedKind);
    play.tap("btnCopy");
    EXPECT_TRUE(dialog().starts_with("This object cannot be copied"));
    EXPECT_EQ(remaining(kLimitedKind), 1);
}

TEST_F(Editor, ALimitedKindIsBoughtWhenNoneIsLeft) {
    DB& db = DB::instance();
    db.dbJib.SetUnlock(kLimitedKind, 0);
    const int cost = db.dbJib.GetStockInfo(kLimitedKind)->Cost;
    // One coin short, so the purchase is refused and nothing is placed.
    db.CurrentCoin = cost - 1;
    choose(kLimitedKind);
    play.tap("btnAddPopYes");
    EXPECT_EQ(dialog(), "You do not have enough coins.");
    EXPECT_EQ(jibs().GetJibsCount(), 0);

    play.tap("btnOk");
    db.CurrentCoin = cost + 5;
    // The question is still open behind the message, so it is answered again without choosing the
    // kind anew.
    play.tap("btnAddPopYes");
    EXPECT_EQ(db.CurrentCoin, 5);
    // The bought unit goes straight into the park and never stays in stock.
    EXPECT_EQ(remaining(kLimitedKind), 0);

    play.tap("btnRemove");
    // Removing the object put its unit back in stock, so placing it again uses that one and no
    // coins.
    add(kLimitedKind);
    EXPECT_EQ(db.CurrentCoin, 5) << "the unit that came back is free";
}

TEST_F(Editor, AFullParkRefusesAnAdditionAndACopy) {
    add(kBank);
    while (jibs().GetJibsCount() < ParkEditor::NumJibMax) editor().Duplicate();
    for (const char* button : {"btnCopy", "btnAdd"}) {
        play.tap(button);
        EXPECT_TRUE(dialog().ends_with("maximum.")) << button;
        play.tap("btnOk");
        // Clears the selection, so the second round tries an addition with nothing selected.
        editor().SelectEnd();
    }
    EXPECT_EQ(jibs().GetJibsCount(), ParkEditor::NumJibMax);
}

TEST_F(Editor, TheTextureBoardLoadsOnlyTheMaterialsThatItApplies) {
    const Transform& rail = add(kRail);
    const auto loaded = [&] {
        std::vector<int> ids;
        for (int id = 0; id < std::ssize(jibs().JibMats); ++id) {
            if (jibs().JibMats[id]->mainTexture) ids.push_back(id);
        }
        return ids;
    };
    // Starts from no loaded textures, so whatever is found later was loaded by the board.
    jibs().ClearAllMatTex();
    play.tap("btnTexEach");
    // Looking through every tab must load no full texture. Tab 3 comes last so that its materials,
    // 15 to 27, are the ones on show for the checks below.
    for (const int tab : {0, 1, 2, 4, 3}) play.tap(fmt::format("btnsTabTex[{}]", tab));
    EXPECT_EQ(loaded(), std::vector<int>{});
    for (int id = 15; id < 28; ++id) EXPECT_TRUE(editor().uiEditPark->imgsThmTex[id]->texture) << id;

    play.tap("btnsThmTex[20]");
    EXPECT_EQ(loaded(), std::vector<int>{20});
    // Only the rail slot changes; -1 in the others means that no material was chosen for them.
    EXPECT_EQ(jibs().GetMatIdsByTra(rail), (MaterialIds{-1, -1, 20, -1}));
}

TEST_F(Editor, TheBackKeyUndoesFirstThenClosesBoardsThenLeaves) {
    add(kBank);
    deselect();
    play.tap("btnTexAll");
    // With a board open and a step to undo, the step goes first.
    play.key("Escape");
    EXPECT_EQ(jibs().GetJibsCount(), 0);

    play.tap("btnAdd");
    // Nothing is left to undo now, so the same key closes the board, and pressed once more it
    // leaves the editor.
    play.key("Escape");
    EXPECT_TRUE(shows("btnEnd"));
    play.key("Escape");
    EXPECT_FALSE(editor().OnDesign);
    EXPECT_TRUE(shows("btnEditPark"));
}

TEST_F(Editor, UndoingAndRedoingAnyRunOfEditsRestoresObjectsAndStock) {
    constexpr int kKinds[] = {kBank, kRail, kLimitedKind, kWarpGateKind, 500};
    const std::pair<const char*, const char*> tools[] = {
        {"btnMove", "colMoveX"}, {"btnRot", "colRotX"}, {"btnScale", "colScaleX"}};
    const auto before = Snapshot(jibs());
    // A fixed seed, so that a failing series of edits can be run again.
    Random random(5);
    for (int edit = 0; edit < 150; ++edit) {
        // With nothing selected, only adding and moving through the history are possible; copying,
        // removing and the tools need a selection.
        const int choice = editor().SelectTransform ? random.integer(0, 8) : random.integer(0, 2);
        if (choice == 0) {
            editor().SelectEnd();
            editor().AppearJib(random.pick(kKinds), true);
        } else if (choice <= 2) {
            editor().ToUnRedo(choice == 1);
        } else if (choice == 3) {
            editor().Duplicate();
        } else if (choice == 4) {
            editor().ToRemove();
        } else if (const auto& [button, handle] = random.pick(tools); shows(button)) {
            play.tap(button);
            dragHandle(handle, selection().right() * random.real(-3, 3));
        }
        play.wait(0.2f);
    }
    while (shows("btnRedo")) play.tap("btnRedo");
    // Taken after redoing to the end. The random series may stop partway through its history, and
    // the snapshot has to match what a full redo gives later.
    const auto after = Snapshot(jibs());
    // Makes sure that the series left a long history, since the comparisons below would prove
    // little with a short one.
    ASSERT_GT(jibs().GetActionCount(), 40);

    while (shows("btnUndo")) play.tap("btnUndo");
    // Undoing everything must reach the untouched park, so no step may have been dropped from the
    // start of the history.
    EXPECT_EQ(Snapshot(jibs()), before);
    while (shows("btnRedo")) play.tap("btnRedo");
    EXPECT_EQ(Snapshot(jibs()), after);
}

}  // namespace
}  // namespace velmora
