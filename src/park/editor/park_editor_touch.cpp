#include <ranges>

#include "park/editor/ui_edit_park.h"
#include "park/jib_kinds.h"
#include "park/park_editor.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "rider/camera/camera_controller.h"

namespace velmora {
namespace {

// A press that pans the camera by less than this, in metres, is a tap.
constexpr float kObjectTapPan = 3;
constexpr float kGroundTapPan = 2;
constexpr float kGroundTapReach = 0.5f;

std::vector<RaycastHit> HitsUnder(Vec2 point) {
    const Ray ray = Camera::main()->screenPointToRay(point);
    return app().service<Physics>().raycastAll(ray.origin, ray.direction);
}

/// The first hit of the range with that tag; null when there is none.
template <class Hits>
const RaycastHit* FirstTagged(const Hits& hits, std::string_view tag) {
    const auto hit = std::ranges::find_if(hits, [tag](const RaycastHit& each) { return each.object->hasTag(tag); });
    return hit == hits.end() ? nullptr : &*hit;
}

/// A rail wins over whatever it stands on or behind, being so much harder to hit.
const RaycastHit* ObjectHit(const std::vector<RaycastHit>& hits) {
    const RaycastHit* rail = FirstTagged(std::views::reverse(hits), kJibRailTag);
    return rail ? rail : FirstTagged(hits, kJibTag);
}

}  // namespace

void ParkEditor::update() {
    if (!OnDesign) return;
    if (input().wentUp(Key::R) && SelectTransform) ToRemove();

    const std::vector<Touch>& touches = input().touches();
    // A second finger makes a pinch of it, which is the camera's business.
    if (touches.size() != 1) return abandonPress();
    const Touch& touch = touches.front();
    if (touch.began) press(touch.position);
    if (!startHit) return;
    hold(touch.position);
    if (touch.ended) release(touch.position);
}

void ParkEditor::press(Vec2 point) {
    abandonPress();
    if (app().service<Ui>().covers(point)) return;
    const std::vector<RaycastHit> hits = HitsUnder(point);
    if (const RaycastHit* handle = FirstTagged(hits, kCursorTag)) {
        startHit = handle->object;
        defPointGround = handle->point;
        beginDrag(*handle->object, handle->point);
        return;
    }
    const RaycastHit* ground = FirstTagged(hits, kGroundTag);
    const RaycastHit* jib = SelectTransform ? nullptr : ObjectHit(hits);
    if (!ground && !jib) return;
    cameraController->SetCameraDrag();
    startHit = (jib ? jib : ground)->object;
    defPointGround = (jib ? jib : ground)->point;
    modeCursor = ModeCursor::NONE;
}

void ParkEditor::hold(Vec2 point) {
    if (!isDragging()) return cameraController->DragCameraUpdate();
    const std::vector<RaycastHit> hits = HitsUnder(point);
    const RaycastHit* cylinder = FirstTagged(hits, kCursorCysTag);
    if (!hits.empty()) applyDrag(cylinder ? dragTo(cylinder->point) : Vec3{});
}

void ParkEditor::release(Vec2 point) {
    GameObject& pressed = *std::exchange(startHit, nullptr);
    const float panned = cameraController->EndCameraDrag();
    if (isDragging()) {
        endDrag();
    } else if (SelectTransform) {
        if (endsSelection(point)) SelectEnd();
    } else if (pressed.hasTag(kGroundTag)) {
        if (panned < kGroundTapPan) uiEditPark->TapGround();
    } else if (panned < kObjectTapPan && !uiEditPark->OnCapture()) {
        select(pressed.hasTag(kJibRailTag) ? *pressed.parent() : pressed);
        uiEditPark->EndTex();
    }
}

bool ParkEditor::endsSelection(Vec2 point) const {
    const std::vector<RaycastHit> hits = HitsUnder(point);
    if (hits.empty()) return true;
    const RaycastHit* ground = FirstTagged(hits, kGroundTag);
    return ground && !FirstTagged(hits, kCursorTag) && distance(ground->point, defPointGround) < kGroundTapReach;
}

void ParkEditor::abandonPress() {
    if (!std::exchange(startHit, nullptr)) return;
    cameraController->EndCameraDrag();
    endDrag();
}

}  // namespace velmora
