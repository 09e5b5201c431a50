#include "rider/camera/camera_controller.h"

#include <iterator>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "rider/skater.h"

namespace velmora {
namespace {

constexpr float kReferenceWidth = 1920;
constexpr float kPixelsPerLookDegree = 20;
constexpr float kPixelsPerTurnDegree = 5;

constexpr float kShakeSteps[] = {0.1f, -0.05f, 0.02f, -0.01f};
constexpr float kShakeStepSeconds = 0.1f;
constexpr float kFieldOfView = 60;
/// Wide enough for the preview of a trick that swings the scooter overhead.
constexpr float kTrickFieldOfView = 74;

bool IsPointerHeld() {
    const std::vector<Touch>& touches = input().touches();
    return !touches.empty() && !touches.front().ended;
}

}  // namespace

void CameraController::awake() {
    mainCam = object().require<Camera>();
    transform().setInterpolated(true);
}

// The screens that own the sliders are built after the camera.
void CameraController::start() {
    if (sliderH) bindSliders();
}

void CameraController::Init(Skater& rider) {
    const auto child = [&rider](std::string_view name) { return &rider.object().findChild(name)->transform(); };
    skater = rider;
    locator = child("defCamLocator");
    locatorFakie = child("fakieCamLocator");
    menuLocator = child("menuCamLocator");
    gachaLocator = child("gachaCamLocator");
    gachaNLocator = child("gachaNCamLocator");
    if (mode != ModeCamera::SKATE) SetMenuPosition();
}

void CameraController::update() {
    if (!skater) return;
    mainCam->fieldOfView = mode == ModeCamera::TABTRICK ? kTrickFieldOfView : kFieldOfView;
    if (mode == ModeCamera::SKATE) dragToLook();
    if (mode == ModeCamera::TABTRICK || mode == ModeCamera::TABTOP) dragToTurnRider();
    if (mode == ModeCamera::DESIGN) {
        pinch();
        autoZoom();
    }
    // A framing may have been set since the last step, and a frame may pass without one.
    if (framesRider() && mode != ModeCamera::SKATE) {
        takeBackClearance();
        clearFraming();
    }
}

void CameraController::fixedUpdate() {
    if (!skater) return;
    if (mode == ModeCamera::SKATE) chase();
    if (mode == ModeCamera::GACHA) frameGacha();
    if (mode == ModeCamera::BATTLEPAUSE) frameBattleEntry();
    // The menus' framings are cleared of walls once a frame, in `update`.
    seeThroughToRider(mode == ModeCamera::SKATE);
}

// The free camera of park design, the circling gacha stage and the battle's overview are placed for their own sake.
bool CameraController::framesRider() const {
    return mode != ModeCamera::DESIGN && mode != ModeCamera::GACHA && mode != ModeCamera::BATTLEPAUSE;
}

float CameraController::screenRatio() {
    return static_cast<float>(app().screen().width) / kReferenceWidth;
}

std::optional<Vec2> CameraController::freePointer() {
    const Vec2 pointer = input().touches().front().position;
    if (input().pushStick != Vec2{} || app().service<Ui>().covers(pointer)) return std::nullopt;
    return pointer;
}

void CameraController::dragToLook() {
    if (!IsPointerHeld()) {
        startPos.reset();
        addRotDrag = {};
    } else if (const std::optional<Vec2> pointer = freePointer()) {
        if (!startPos) startPos = pointer;
        addRotDrag = (*pointer - *startPos) / (screenRatio() * kPixelsPerLookDegree);
    }
}

void CameraController::dragToTurnRider() {
    if (!IsPointerHeld()) {
        startPosX.reset();
    } else if (const std::optional<Vec2> pointer = freePointer()) {
        const float degrees = (pointer->x - startPosX.value_or(pointer->x)) / (screenRatio() * kPixelsPerTurnDegree);
        Transform& rider = *skater->Tra;
        rider.rotateAround(rider.position(), rider.up(), -degrees);
        startPosX = pointer->x;
    }
}

void CameraController::Bump() {
    shake(0);
}

void CameraController::shake(std::size_t step) {
    transform().translate(transform().rotation() * (transform().forward() * kShakeSteps[step]));
    if (step + 1 < std::size(kShakeSteps))
        invoke("bump" + std::to_string(step + 1), kShakeStepSeconds, [this, step] { shake(step + 1); });
}

}  // namespace velmora
