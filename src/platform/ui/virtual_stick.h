#pragma once

#include <array>

#include "platform/ui/control.h"

namespace velmora {

/// An on-screen stick that writes one pair of the input's axes, from a finger or from four keys.
class VirtualStick : public Control {
public:
    /// `Input::pushStick` or `Input::trickStick`.
    Vec2 Input::* axes = &Input::pushStick;
    /// The axes' magnitude at full throw.
    float range = 1;
    /// Canvas units from rest to full throw.
    float travel = 100;
    /// Rest is where the finger came down, not the centre, so that a plain tap deflects nothing.
    bool restsUnderFinger = false;
    /// Up, left, down, right.
    std::array<Key, 4> keys{Key::W, Key::A, Key::S, Key::D};
    Ref<RectTransform> knob;

private:
    friend class Ui;

    void awake() override;
    void onPress(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;
    bool keepsDrags() const override { return true; }

    Vec2 keyThrow() const;
    void publish();

    std::optional<Vec2> fingerThrow_;
};

}  // namespace velmora
