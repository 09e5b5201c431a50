#pragma once

#include "platform/ui/control.h"

namespace velmora {

/// A button that acts both when it is pressed and when it is let go, wherever the finger is by then.
class ButtonUD : public Control {
public:
    Action ActBtnDown;
    Action ActBtnUp;
    /// Pixels from the last press to its release; up to date when `ActBtnUp` runs.
    Vec2 DistanceDrag;

private:
    void onPress(const PointerEvent& event) override {
        posDown = event.screenPosition;
        if (ActBtnDown) ActBtnDown();
    }

    void onRelease(const PointerEvent& event) override {
        DistanceDrag = event.screenPosition - posDown;
        if (ActBtnUp) ActBtnUp();
    }

    bool keepsDrags() const override { return true; }

    Vec2 posDown;
};

}  // namespace velmora
