#include <algorithm>
#include <limits>
#include <ranges>

#include "park/editor/ui_edit_park.h"
#include "park/jib_kinds.h"
#include "park/park_editor.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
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

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 span = to - from;
    const float lengthSquared = dot(span, span);
    const float share = lengthSquared > 0 ? std::clamp(dot(point - from, span) / lengthSquared, 0.0f, 1.0f) : 0;
    return distance(point, from + span * share);
}

/// In pixels on the screen: how far the finger is from the line between the gizmo's middle and the handle's grip, and
/// from the grip itself.
std::pair<float, float> PixelsToArm(const GameObject& handle, Vec2 point) {
    const Camera& camera = *Camera::main();
    const Transform& place = handle.transform();
    const Vec3 middle = camera.worldToScreenPoint(place.position());
    const Vec3 grip = camera.worldToScreenPoint(place.transformPoint(handle.require<SphereCollider>().center()));
    const Vec2 gripPoint{grip.x, grip.y};
    return {DistanceToSegment(point, {middle.x, middle.y}, gripPoint), distance(point, gripPoint)};
}

/// Grips are larger than what is seen of them, and overlap where arms cross on the screen: the handle is the one whose
/// arm is drawn nearest the finger, not the one whose grip is met first. Of arms that lie on one line, the finger holds
/// the one whose grip is nearer.
const RaycastHit* HandleUnder(const std::vector<RaycastHit>& hits, Vec2 point) {
    constexpr float kSameLinePixels = 4;
    const RaycastHit* handle = nullptr;
    std::pair<float, float> nearest{std::numeric_limits<float>::infinity(), 0};
    for (const RaycastHit& hit : hits) {
        if (!hit.object->hasTag(kCursorTag)) continue;
        const std::pair<float, float> pixels = PixelsToArm(*hit.object, point);
        const bool onSameLine = std::abs(pixels.first - nearest.first) < kSameLinePixels;
        if (onSameLine ? pixels.second < nearest.second : pixels.first < nearest.first) {
            handle = &hit;
            nearest = pixels;
        }
    }
    return handle;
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
    offerArrows();

    const std::vector<Touch>& touches = input().touches();
    // Two fingers pinch, which is the camera's business; the press goes on with the finger that is left.
    if (touches.size() > 1) return;
    // Both fingers came up in one frame, so this press saw no release of its own.
    if (touches.empty()) return abandonPress();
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
    if (const RaycastHit* handle = HandleUnder(hits, point)) {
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
    if (isDragging()) endDrag();
    if (SelectTransform) {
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
