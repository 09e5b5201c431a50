#include "battle/third_person_network.h"

#include "platform/scene/application.h"
#include "rider/skater.h"

namespace velmora {
namespace {

/// The share of the way to the last pose that a copy covers in a second of frames.
constexpr float kEasing = 10;

}  // namespace

void ThirdPersonNetwork::awake() {
    view_ = object().require<RoomView>();
    object().setName(object().name() + std::to_string(view_->viewId()));
    view_->onCreated = [this] { object().require<Skater>().SyncEditSkater(); };
    view_->writePose = [this] { return RoomPose{transform().position(), transform().rotation()}; };
    view_->readPose = [this](const RoomPose& pose) { readPose(pose); };
}

void ThirdPersonNetwork::readPose(const RoomPose& pose) {
    correctPlayerPos = pose.position;
    correctPlayerRot = pose.rotation;
    if (std::exchange(firstTake, false)) transform().setPose(pose.position, pose.rotation);
}

// Before the first pose there is nothing to ease towards.
void ThirdPersonNetwork::update() {
    if (view_->isMine() || firstTake) return;
    const float seconds = app().time().delta;
    if (timeWait > 0) {
        timeWait -= seconds;
        return;
    }
    transform().setPose(lerp(transform().position(), correctPlayerPos, seconds * kEasing),
                        lerp(transform().rotation(), correctPlayerRot, seconds * kEasing));
}

}  // namespace velmora
