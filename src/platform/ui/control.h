#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

namespace velmora {

struct PointerEvent {
    /// Canvas units, as `RectTransform::bounds` has them.
    Vec2 point;
    Vec2 pressPoint;
    /// Pixels from the bottom left corner.
    Vec2 screenPosition;
    /// The press is a key's; the points are the element's centre.
    bool byKey = false;
    /// At the release: the finger is still over the element, which is still shown and has not lost it to a list.
    bool inside = true;
};

/// What a UI element does with a finger. Every control on the pressed object hears of it; an element without one hands
/// the press to the nearest ancestor that has one. Each press is followed by a release, unless the control is gone.
class Control : public Component {
public:
    RectTransform& rect() const { return RectOf(object()); }

    virtual void onPress(const PointerEvent& /*event*/) {}
    virtual void onDrag(const PointerEvent& /*event*/) {}
    virtual void onRelease(const PointerEvent& /*event*/) {}
    /// Whether a drag stays with this control when it lies in a scrolling list.
    virtual bool keepsDrags() const { return false; }

    /// Holding any of the keys presses the element, as a finger would.
    void bindKeys(std::vector<Key> keys);

    /// While false it still covers what is behind it, but takes no press.
    bool interactable = true;
};

/// Runs its action when a finger lifts inside it. It dips while pressed, and dims while not interactable.
class Button : public Control {
public:
    Action onClick;

private:
    void onPress(const PointerEvent& /*event*/) override { pressed_ = true; }
    void onRelease(const PointerEvent& event) override;
    void update() override;
    void onDisable() override;

    bool pressed_ = false;
};

/// Picks a value by where along its width, or its height, a finger is.
class Slider : public Control {
public:
    float value() const { return value_; }
    /// Does not run `onValueChanged`.
    void setValue(float value);

    std::function<void(float)> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    /// The value grows upward.
    bool upright = false;
    /// The filled part of the track, and the knob; both are anchored in the slider.
    Ref<RectTransform> fill;
    Ref<RectTransform> knob;

private:
    void onPress(const PointerEvent& event) override { onDrag(event); }
    void onDrag(const PointerEvent& event) override;
    bool keepsDrags() const override { return true; }

    float value_ = 0;
};

}  // namespace velmora
