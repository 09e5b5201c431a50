/*
 * Gives buttons and sliders their behaviour. A button remembers its press and eases towards the
 * matching look on each update, while a slider turns the finger's position into a share of its
 * track, then into a value, and moves its fill and knob anchors to match.
 */
#include "platform/ui/control.h"

#include "platform/ui/ui.h"

namespace velmora {
namespace {

constexpr float kPressedScale = 0.93f;
constexpr float kDisabledOpacity = 0.4f;

}  // namespace

void Control::bindKeys(std::vector<Key> keys) {
    app().service<Ui>().bindKeys(object(), std::move(keys));
}

void Button::onRelease(const PointerEvent& event) {
    pressed_ = false;
    // A copy, since the action may replace itself.
    if (const Action action = onClick; action && event.inside && interactable) action();
}

void Button::update() {
    RectTransform& own = rect();
    // Covers a part of the remaining way each time: half of it for a step of 0.02 s.
    own.scale = lerp(own.scale, pressed_ ? kPressedScale : 1, 25 * app().time().realDelta);
    own.opacity = interactable ? 1 : kDisabledOpacity;
}

void Button::onDisable() {
    rect().scale = 1;
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, minValue, maxValue);
    const float share = inverseLerp(minValue, maxValue, value_);
    if (upright) {
        // Since y runs downward, a share of 0.25 puts the top of the fill at 0.75.
        if (fill) fill->anchorMin.y = 1 - share;
        if (knob) knob->anchorMin.y = knob->anchorMax.y = 1 - share;
    } else {
        if (fill) fill->anchorMax.x = share;
        if (knob) knob->anchorMin.x = knob->anchorMax.x = share;
    }
}

void Slider::onDrag(const PointerEvent& event) {
    const float before = value_;
    const auto [low, high] = rect().bounds();
    const float share = upright ? inverseLerp(high.y, low.y, event.point.y) : inverseLerp(low.x, high.x, event.point.x);
    setValue(lerp(minValue, maxValue, share));
    // Compared after clamping, so dragging on beyond an end reports nothing new.
    if (value_ != before && onValueChanged) onValueChanged(value_);
}

}  // namespace velmora
