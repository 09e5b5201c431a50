/*
 * Drives the real game by tapping and dragging on its screen, and gives tests access to the
 * editor's state. The constructor waits for riding, clears the park, saves it and then opens the
 * editor, so a test's first edit starts from a saved state. Pieces are picked from the catalogue
 * by slot, and world positions are turned into pixels before a drag.
 */
#include "editor/editor_fixture.h"

#include <nlohmann/json.hpp>

#include "park/editor/catalogue.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "state/db.h"

namespace velmora {

Editor::Editor(PlaytestOptions options) : play(std::move(options)) {
    play.waitForRiding();
    editor().HidePark();
    jibs().ResetAction();
    editor().ReservePark();
    open();
}

ParkEditor& Editor::editor() {
    return *play.game().scene().findComponent<ParkEditor>();
}

std::string Editor::dialog() {
    return play.dialog();
}

bool Editor::shows(std::string_view button) {
    return play.canTap(button);
}

int Editor::remaining(int kind) {
    return DB::instance().dbJib.GetStockInfo(kind)->Remain;
}

void Editor::open() {
    play.tap("BtnMenu");
    play.wait(0.5f);
    play.tap("btnEditPark");
}

void Editor::save() {
    play.tap("btnReserve");
    EXPECT_EQ(dialog(), "Your park has been saved.");
    play.tap("btnOk");
}

void Editor::choose(int kind) {
    // The search ends on a match alone, so the kind must have a slot in the catalogue.
    int slot = 0;
    while (KindInSlot(slot) != kind) ++slot;
    const std::string button = "btnsThmObject[" + std::to_string(slot) + ']';
    play.tap("btnAdd");
    // Back to the top, and then down a page at a time.
    for (int page = -5; page < 12 && !shows(button); ++page) {
        page < 0 ? play.drag({600, 200}, {600, 650}, 0.4f) : play.drag({600, 550}, {600, 350}, 1);
        play.wait(1);
    }
    play.tap(button);
}

Transform& Editor::add(int kind) {
    choose(kind);
    play.tap("btnAddPopYes");
    play.wait(0.5f);
    return selection();
}

void Editor::deselect() {
    play.tap(Vec2{300, 550});
}

Vec2 Editor::pointOf(Vec3 place) {
    // The camera counts y up from the bottom and taps count it down from the top: on a screen 1080
    // high, 300 becomes 780.
    const Vec3 point = Camera::main()->worldToScreenPoint(place);
    return {point.x, static_cast<float>(play.game().screen().height) - point.y};
}

void Editor::dragHandle(std::string_view name, Vec3 offset) {
    const GameObject& handle = *Ref(play.game().scene().find(name));
    // The grip is the collider's centre, which may lie away from the handle's origin.
    const Vec3 grip = handle.transform().transformPoint(handle.require<SphereCollider>().center());
    play.drag(pointOf(grip), pointOf(grip + offset), 0.3f);
}

}  // namespace velmora
