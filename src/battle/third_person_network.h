#pragma once

#include "platform/rooms/room_view.h"

namespace velmora {

/// Carries a rider's pose across a room: the owner streams it, and each copy eases towards the last one it got.
/// It sits beside the rider's RoomView, and is enabled once the rider is set up in a room.
class ThirdPersonNetwork : public Component {
public:
    /// Holds a copy where it is for `t` seconds, so that a bump can throw it aside.
    void WaitSync(float t) { timeWait = t; }

    void awake() override;
    void onEnable() override { firstTake = true; }
    void update() override;

private:
    void readPose(const RoomPose& pose);

    Ref<RoomView> view_;
    /// The first pose is taken at once.
    bool firstTake = true;
    float timeWait = 0;
    Vec3 correctPlayerPos;
    Quat correctPlayerRot;
};

}  // namespace velmora
