/*
 * Moves the free camera of park design, with nearly every move measured against `pivot()`, which
 * is looked up anew on each call. The sliders turn the camera about that point, and a pan or a
 * zoom covers more ground the farther away it is. `update` runs `pinch` and then `autoZoom` each
 * frame, while a pan runs from `SetCameraDrag` through `DragCameraUpdate` to `EndCameraDrag`.
 * Pinch and pan share `bufPinch`, which holds the pan still while two fingers zoom.
 */
#include <algorithm>

#include "park/jib_kinds.h"
#include "park/park_editor.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/control.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"
#include "rider/camera/camera_controller.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr float kStartHeight = 20;
constexpr float kStartMargin = 50;
constexpr float kStartPitchShare = 0.6f;
constexpr float kYawPerSlider = 180;
constexpr float kPitchPerSlider = 90;

constexpr Vec3 kPanMin{-500, 0, -500};
constexpr Vec3 kPanMax{500, 300, 500};

constexpr int kPanPauseFrames = 20;
constexpr float kNearestZoom = 4;
constexpr float kFarthestZoom = 300;
/// The spread that would carry the camera all the way to the pivot.
constexpr float kPixelsPerPivotDistance = 1000;

constexpr float kAutoZoomBand = 20;
constexpr float kAutoZoomStep = 7;
// Reaches 5 to both sides of the goal, 10 in all, so a step of 7 straight along the line to the
// pivot cannot jump across it.
constexpr float kAutoZoomWindow = 5;

constexpr int kMostSideSteps = 100;
constexpr float kFrontDistance = 30;
constexpr float kLowestAddHeight = 3;
constexpr float kFlattestAddPitch = 30;

// Hits with other tags are passed over, so something standing in front does not hide the tagged
// object behind it.
std::optional<RaycastHit> FirstInView(const Transform& camera, std::string_view tag) {
    for (const RaycastHit& hit : app().service<Physics>().raycastAll(camera.position(), camera.forward())) {
        if (hit.object->hasTag(tag)) return hit;
    }
    return std::nullopt;
}

}  // namespace

void CameraController::bindSliders() {
    sliderH->onValueChanged = [this](float value) { sliderHChange(value); };
    sliderV->onValueChanged = [this](float value) { sliderVChange(value); };
    const DB& db = DB::instance();
    // Adds to the position, so a second call would shift the slider again.
    if (db.IsWide) sliderV->object().require<RectTransform>().anchoredPosition.x += db.WideMargin;
}

void CameraController::SetSlider(bool isShown) {
    // `SetMenuPosition` calls this too, also in scenes that have no sliders.
    if (!sliderH) return;
    sliderH->object().setActive(isShown);
    sliderV->object().setActive(isShown);
}

void CameraController::SetGlow(bool isGlowing) {
    mainCam->glow = isGlowing;
}

void CameraController::SetDesignPosition(float extent) {
    // The mode is set either way, but a camera already in park design keeps its place.
    if (std::exchange(mode, ModeCamera::DESIGN) == ModeCamera::DESIGN) return;
    disAutoZoom.reset();
    SetSlider(true);
    // The start lies on the line from the origin through the menu locator raised to 20. An extent
    // of 100 puts the camera 150 from the origin.
    transform().setPosition(normalized(withY(menuLocator->position(), kStartHeight)) * (extent + kStartMargin));
    transform().lookAt({});
    // Read after `lookAt`, so that the slider agrees with the view: a yaw of 270 is -90 signed and
    // gives -0.5.
    sliderH->setValue(signedDegrees(transform().eulerAngles().y) / kYawPerSlider);
    sliderVChange(kStartPitchShare);
    parkEditor->CursorScaling(distance(GetFrontPosition(false), transform().position()), true);
}

void CameraController::sliderHChange(float value) {
    // The slider gives an absolute yaw, so only the difference is turned: at 0.5 the goal is 90,
    // and a camera at 30 turns by 60.
    transform().rotateAround(pivot(), kUp, value * kYawPerSlider - transform().eulerAngles().y);
}

void CameraController::sliderVChange(float value) {
    transform().rotateAround(pivot(), transform().right(), value * kPitchPerSlider - transform().eulerAngles().x);
}

Vec3 CameraController::pivot() {
    return parkEditor->SelectTransform ? parkEditor->SelectTransform->position() : GetFrontPosition(false);
}

float CameraController::GetCamDist() {
    return distance(pivot(), transform().position());
}

void CameraController::SetCameraDrag() {
    if (input().touches().empty()) return;
    defPosCamera = transform().position();
    defPosMouse = input().touches().front().position;
}

void CameraController::DragCameraUpdate() {
    if (input().touches().empty()) return;
    // Followed also during the pause after a pinch, or the view would jump when it ends.
    const Vec2 pointer = input().touches().front().position;
    const Vec2 moved = std::exchange(defPosMouse, pointer) - pointer;
    if (bufPinch > 0) return;
    // A drag over the full screen height moves the camera by its distance to the pivot: 108 of
    // 1080 pixels at a distance of 60 give 6.
    const Vec2 shift = moved * (GetCamDist() / static_cast<float>(app().screen().height));
    const Vec3 position = transform().position() + transform().right() * shift.x + transform().up() * shift.y;
    transform().setPosition(minEach(maxEach(position, kPanMin), kPanMax));
}

float CameraController::EndCameraDrag() {
    // Taking the start out ends the pan, so a second call returns 0.
    const std::optional<Vec3> start = std::exchange(defPosCamera, std::nullopt);
    if (!start) return 0;
    parkEditor->CursorScaling(GetCamDist(), false);
    return distance(transform().position(), *start);
}

void CameraController::pinch() {
    if (bufPinch > 0) --bufPinch;
    const std::vector<Touch>& touches = input().touches();
    if (touches.size() < 2) {
        const bool isWheeled = input().wheel() != 0 && !app().service<Ui>().covers(input().wheelPosition());
        if (isWheeled) zoomFrom(transform().position(), input().pinch());
        return;
    }
    const float spread = distance(touches[0].position, touches[1].position);
    if (touches[1].began) {
        disPinchStart = spread;
        posCamPinchStart = transform().position();
    } else if (touches[0].delta != Vec2{} || touches[1].delta != Vec2{}) {
        bufPinch = kPanPauseFrames;
        // The whole spread since the second finger came down is applied to the position held then,
        // so frames do not add up.
        zoomFrom(posCamPinchStart, spread - disPinchStart);
    }
}

void CameraController::zoomFrom(Vec3 start, float spreadPixels) {
    const float away = GetCamDist();
    if (!(spreadPixels < 0 && away < kFarthestZoom) && !(spreadPixels > 0 && away > kNearestZoom)) return;
    // On a screen 1920 wide, 100 pixels at a distance of 50 move the camera by 5; on one 960 wide,
    // by 10.
    transform().setPosition(start +
                            transform().forward() * (spreadPixels / screenRatio() / kPixelsPerPivotDistance * away));
    parkEditor->CursorScaling(away, false);
}

void CameraController::SetAutoZoom(float distance) {
    const float away = GetCamDist();
    // From 60 away with a wish for 30, the goal is 50. A camera already within the band gets no
    // goal, which also cancels a zoom under way.
    const float goal = std::clamp(away, distance - kAutoZoomBand, distance + kAutoZoomBand);
    disAutoZoom = goal == away ? std::nullopt : std::optional(goal);
}

void CameraController::autoZoom() {
    if (!disAutoZoom) return;
    const float away = GetCamDist();
    // Taken before the step, so the last step is still made: with a goal of 50, 60 goes to 53,
    // then to 46, and ends there.
    const float excess = away - *disAutoZoom;
    transform().translate(transform().forward() * std::copysign(kAutoZoomStep, excess));
    // A pivot beside the line of sight may never come near enough.
    const bool missesPivot = excess > 0 && GetCamDist() >= away;
    if (std::abs(excess) < kAutoZoomWindow || missesPivot) disAutoZoom.reset();
    parkEditor->CursorScaling(away, false);
}

Vec3 CameraController::GetFrontPosition(bool isNoJib) {
    // Moves the camera itself, one step to its right at a time, and gives up after 100. `pivot`
    // passes false and so leaves the camera where it is.
    for (int steps = 0; isNoJib && steps < kMostSideSteps && FirstInView(transform(), kJibTag); ++steps) {
        transform().translate(transform().right());
    }
    const std::optional<RaycastHit> ground = FirstInView(transform(), kGroundTag);
    if (ground && ground->object->name() != kWallGuardName) return horizontal(ground->point);
    if (parkEditor->SelectTransform) return parkEditor->SelectTransform->position();
    return transform().position() + transform().forward() * kFrontDistance;
}

void CameraController::PreparePosAddJib() {
    if (mode != ModeCamera::DESIGN) return;
    const Vec3 position = transform().position();
    transform().setPosition(withY(position, std::max(position.y, kLowestAddHeight)));
    const Vec3 angles = transform().eulerAngles();
    if (angles.x < kFlattestAddPitch) transform().setEulerAngles({kFlattestAddPitch, angles.y, angles.z});
}

}  // namespace velmora
