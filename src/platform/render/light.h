#pragma once

#include "platform/render/daylight.h"
#include "platform/scene/component.h"

namespace velmora {

/// The sun, which shines along its object's forward axis, and its sky. The newest active one lights the scene;
/// a scene without any has the default daylight from over the left shoulder, and no shadows.
class Light : public Component {
public:
    bool shadows = true;
    Daylight daylight;

    void awake() override;
};

}  // namespace velmora
