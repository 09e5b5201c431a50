#pragma once

#include "platform/scene/component.h"

namespace velmora {

class Skater;

/// Running on foot, which takes the place of the riding step while it is on.
class SkaterRun : public Component {
public:
    void Init();
    void RunStart();
    void RunEnd();
    /// The rider's physics step while it is on foot.
    void RunUpdate();
    /// Stands the rider upright, keeping only its heading.
    void standUpright();

    bool OnRun = false;

private:
    void ActivateRunPlate(bool isActive);
    /// False while the runner is in the air.
    bool followGround();
    void steerInAir();
    void steer();
    void turn(float angle);
    void runForward();
    void standStill();

    Ref<Skater> skater;
};

}  // namespace velmora
