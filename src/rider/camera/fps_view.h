#pragma once

#include "platform/scene/component.h"

namespace velmora {

class Light;
class Skater;

/// Measures the frame rate once, soon after the scene has started, and takes the shadows from a device that is too
/// slow.
class FpsView : public Component {
public:
    void start() override;
    void update() override;
    /// Takes a bot out of the scene: it stops where it is, is hidden, and is no longer one of the scene's riders.
    static void removeBot(Skater& sk);

    Ref<Light> light;

private:
    void count(float fps);

    int frameCount = 0;
    double prevTime = 0;
    bool onWait = true;
    int countNum = 0;
    float totalNum = 0;
};

}  // namespace velmora
