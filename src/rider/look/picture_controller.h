#pragma once

#include "platform/scene/component.h"

namespace velmora {

/// Takes the player's face picture and park picture from the screen, and uploads them.
class PictureController : public Component {
public:
    void TakePark();
    void TakeFace();
};

}  // namespace velmora
