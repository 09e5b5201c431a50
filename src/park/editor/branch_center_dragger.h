#pragma once

#include "platform/ui/control.h"

namespace velmora {

/// An element that follows a finger and springs back. Let go at the right distance from home, it runs the action of
/// its direction; left and right are alike.
class BranchCenterDragger : public Control {
public:
    /// From straight up to straight down. Any may be empty.
    Action ActDragUpReturn;
    Action ActDragUpNose;
    Action ActDragUpRun;
    Action ActDragUpManual;
    Action ActDragUpCoffin;

    void start() override { defaultPosition = rect().anchoredPosition; }
    void onDrag(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;
    bool keepsDrags() const override { return true; }

private:
    const Action& actionToward(Vec2 position) const;

    Vec2 defaultPosition;
};

}  // namespace velmora
