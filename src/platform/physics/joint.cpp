/*
 * Records, at wake, this object's rotation relative to the connected body.
 */
#include "platform/physics/joint.h"

#include "platform/scene/transform.h"

namespace velmora {

void Joint::awake() {
    restRotation_ = inverse(connected_->transform().rotation()) * transform().rotation();
}

}  // namespace velmora
