#include "platform/scene/game_object.h"
#include "rider/camera/camera_controller.h"
#include "rider/look/wardrobe.h"
#include "rider/skater.h"
#include "rider/skater_state.h"

namespace velmora {
namespace {

// Offsets along the menu locator's own right, up and forward directions.
constexpr Vec3 kMenuOffset{0.4f, 0, 0};
constexpr Vec3 kTrickOffset{0, 0.5f, -1.4f};
constexpr Vec3 kListOffset{1.58f, 0.5f, -1.4f};
constexpr Vec3 kHeadOffset{0.3f, 0.6f, 1.1f};
constexpr Vec3 kTopOffset{0.45f, 0.2f, 0.8f};
constexpr Vec3 kPantsOffset{0.45f, -0.25f, 0.8f};
constexpr Vec3 kDeckOffset{0.1f, -0.4f, 0.8f};

constexpr float kTrickPitch = 9;
constexpr float kTrickSideStep = 2;
constexpr float kListPitch = -30;

/// From the menu locator, by person (man, woman, robot, skeleton, bear): to its right, up in the world, and along the
/// view. The robot's and the bear's faces sit about as high as the man's, so they are framed much as his is, a little
/// nearer.
constexpr Vec3 kFaceOffsets[kPlayerPersonCount] = {
    {-0.05f, 0.37f, 0}, {-0.06f, 0.3f, 0}, {-0.04f, 0.37f, 0.2f}, {-0.05f, 0.37f, 0}, {-0.04f, 0.38f, 0.1f},
};
constexpr float kFaceTurn = 2;

constexpr float kGachaEntrySeconds = 3;
constexpr float kGachaDegreesPerSecond = -50;

// High over the corner, looking across the field where the riders are dropped at the start, and over the park
// beyond it. Above the entry list the view reaches from the nearest riders to the far side.
constexpr Vec3 kBattleEntryEye{-72, 28, 64};
constexpr Vec3 kBattleEntryTarget{-36, 0, 30};

void SetPitch(Transform& camera, float pitch) {
    const Vec3 angles = camera.eulerAngles();
    camera.setEulerAngles({pitch, angles.y, angles.z});
}

}  // namespace

void CameraController::SetMenuPosition() {
    mode = ModeCamera::TABTOP;
    posMenuLocator = menuLocator->position();
    rotMenuLocator_ = menuLocator->rotation();
    defRotSkaterY = skater->Tra->eulerAngles().y;
    transform().setPose(menuLocator->transformPoint(kMenuOffset), rotMenuLocator_);
    SetSlider(false);
}

void CameraController::SetTabTrickPosition() {
    mode = ModeCamera::TABTRICK;
    transform().setPosition(menuLocator->transformPoint(kTrickOffset));
    transform().lookAt(skater->Tra->position());
    SetPitch(transform(), kTrickPitch);
    transform().translate(transform().right() * kTrickSideStep);
}

void CameraController::SetTabParkPosition() {
    mode = ModeCamera::TABPARK;
    transform().setPosition(menuLocator->transformPoint(kListOffset));
    SetPitch(transform(), kListPitch);
}

void CameraController::closeUp(Vec3 offset) {
    transform().setPosition(posMenuLocator + rotMenuLocator_ * offset);
}

void CameraController::SetWearHeads() {
    closeUp(kHeadOffset);
}

void CameraController::SetWearTops() {
    closeUp(kTopOffset);
}

void CameraController::SetWearPants() {
    closeUp(kPantsOffset);
}

void CameraController::SetWearDecks() {
    closeUp(kDeckOffset);
}

// From the menu's own framing, not from one that was swung round a wall. When a wall stands before the face, the
// rider turns with the framing to the nearest open side, so that the picture still shows the face.
void CameraController::SetCaptureFacePosition(int person) {
    takeBackClearance();
    Transform& rider = *skater->Tra;
    rider.setEulerAngles(withY(rider.eulerAngles(), defRotSkaterY + kFaceTurn));
    if (person >= 0 && person < kPlayerPersonCount) {
        const Vec3 offset = kFaceOffsets[person];
        transform().setPosition(menuLocator->position() + menuLocator->right() * offset.x + kUp * offset.y +
                                transform().forward() * offset.z);
    }
    SetPitch(transform(), 0);
    const Vec3 head = headPosition();
    const float turn = nearestOpenSide(head, sightRadius(head), transform().position() - head).angle;
    if (turn != 0) {
        rider.rotateAround(rider.position(), kUp, turn);
        transform().rotateAround(head, kUp, turn);
    }
    facePose_ = Pose{transform().position(), transform().rotation()};
}

void CameraController::SetGachaPosition() {
    mode = ModeCamera::GACHA;
    gachaLocator->setPosition(locator->position());
    OnGachaEnterSec = kGachaEntrySeconds;
}

void CameraController::frameGacha() {
    const bool isEntering = OnGachaEnterSec > 0;
    if (isEntering) circleGachaEntry();
    const Vec3 point = gachaLocator->position();
    transform().setPosition(isEntering ? point + kUp : withY(point, transform().position().y));
    transform().lookAt(skater->Tra->position() + kUp + skater->Tra->right());
}

void CameraController::circleGachaEntry() {
    OnGachaEnterSec -= kStep;
    skater->skst->ToState(SkaterState::State::PUSH);
    skater->VecPush = {0, 1};
    const Transform& rider = *skater->Tra;
    gachaLocator->rotateAround(rider.position(), rider.forward() * 0.1f + rider.up() * 0.9f,
                               kGachaDegreesPerSecond * kStep);
    const Vec3 local = gachaLocator->localPosition();
    gachaNLocator->setLocalPosition({local.x, local.y, -local.z});
}

void CameraController::frameBattleEntry() {
    transform().setPosition(kBattleEntryEye);
    transform().lookAt(kBattleEntryTarget);
}

}  // namespace velmora
