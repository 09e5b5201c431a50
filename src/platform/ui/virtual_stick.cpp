/*
 * Turns a finger or four keys into a deflection, then writes it to the chosen axes and to the
 * knob. While a finger's throw is set it overrides the keys, which are read afresh at each
 * `publish`.
 */
#include "platform/ui/virtual_stick.h"

#include "platform/ui/ui.h"

namespace velmora {

void VirtualStick::awake() {
    app().service<Ui>().add(*this);
}

void VirtualStick::onPress(const PointerEvent& event) {
    onDrag(event);
    // Whoever hears the same press reads the axes at once.
    publish();
}

void VirtualStick::onDrag(const PointerEvent& event) {
    if (event.byKey) return;
    const Vec2 moved = (event.point - (restsUnderFinger ? event.pressPoint : rect().centre())) / travel;
    // With a travel of 100, moving 50 gives 0.5, while moving 150 gives 1.5, which is cut to 1.
    // Canvas y grows downwards and the axes' y upwards, hence the sign.
    fingerThrow_ = Vec2{moved.x, -moved.y} / std::max(length(moved), 1.0f);
}

void VirtualStick::onRelease(const PointerEvent& event) {
    if (!event.byKey) fingerThrow_.reset();
}

Vec2 VirtualStick::keyThrow() const {
    const auto held = [this](int which) { return input().isHeld(keys[which]) ? 1.0f : 0.0f; };
    // Opposite keys cancel out, and a diagonal gives about 0.71 on each axis.
    const Vec2 direction = normalized(Vec2{held(3) - held(1), held(0) - held(2)});
    const bool steers = direction != Vec2{} && !input().isEditingText && app().service<Ui>().reachablePoint(object());
    return steers ? direction : Vec2{};
}

void VirtualStick::publish() {
    const Vec2 deflection = fingerThrow_ ? *fingerThrow_ : keyThrow();
    input().*axes = deflection * range;
    knob->anchoredPosition = Vec2{deflection.x, -deflection.y} * travel;
}

}  // namespace velmora
