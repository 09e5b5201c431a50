#include "rider/bill_boarder.h"

#include "platform/render/camera.h"
#include "rider/skater.h"
#include "rider/skater_state.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr float kEasePerFrame = 0.05f;

/// A battle is crowded, so its tags are smaller, and those of distant riders vanish.
float SizeAt(float cameraDistance) {
    const float size = cameraDistance / 30 + 0.2f;
    if (!InBattle()) return size * 1.8f;
    return size > 2.2f ? 0 : size;
}

}  // namespace

void BillBoarder::awake() {
    skater = object().parent()->require<Skater>();
}

void BillBoarder::update() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Vec3 eye = camera->transform().position();
    transform().lookAt(eye);
    if (!IsScale) return;

    const Transform& rider = *skater->Tra;
    const float size = SizeAt(distance(rider.position(), eye));
    // A text that faces the camera is seen from behind.
    transform().setLocalScale({rider.localScale().x == -1 ? size : -size, size, size});
    const Vec3 goal = rider.position() + kUp * heightAboveRider(size);
    transform().setPosition(lerp(transform().position(), goal, kEasePerFrame));
}

float BillBoarder::heightAboveRider(float size) const {
    using enum SkaterState::State;
    const float standing = IsRankNumber ? size / 1.5f + 1.8f : size / 5 + 1.7f;
    const float stoop = skater->skst && skater->skst->isIn(OLLIE, CROUCH) ? 0.3f : 0;
    return standing - stoop + (InBattle() ? 0.1f : 0.2f);
}

}  // namespace velmora
