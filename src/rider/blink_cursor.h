#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace velmora {

/// Makes a marker pulse, by fading a material of its own between clear and nearly solid white.
class BlinkCursor : public Component {
public:
    explicit BlinkCursor(MaterialPtr material) : myMat(std::move(material)) {}

    void update() override;

private:
    MaterialPtr myMat;
    float alp = 0;
    bool isup = false;
};

}  // namespace velmora
