#pragma once

#include "platform/scene/component.h"

namespace velmora {

class Skater;

/// Keeps a rider's floating text turned to the camera, readable at a distance, and above the rider's head.
class BillBoarder : public Component {
public:
    void awake() override;
    void update() override;

    /// Without it the text only turns.
    bool IsScale = true;
    /// The rank sign floats higher than the name.
    bool IsRankNumber = false;

private:
    float heightAboveRider(float size) const;

    Ref<Skater> skater;
};

}  // namespace velmora
