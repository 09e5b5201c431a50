/*
 * Turns a pass's touches, wheel and keys into press, drag and release calls on controls. A finger
 * that lands on a usable control gets an entry in `presses_`, which holds its target until the
 * finger lifts, though a list may take over as target on the way. Sticks publish last, so their
 * axes already reflect what the touches did in the same pass. Touches and the wheel lay out before
 * they hit-test, since elements may have moved.
 */
#include <algorithm>

#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui.h"
#include "platform/ui/virtual_stick.h"

namespace velmora {
namespace {

/// How far a finger moves, in canvas units, before a list takes it from the button it came down on.
constexpr float kScrollSlack = 24;
constexpr float kScrollPerNotch = 130;

void Send(GameObject& target, void (Control::*handler)(const PointerEvent&), const PointerEvent& event) {
    target.notify([&](Component& component) {
        if (auto* control = dynamic_cast<Control*>(&component)) (control->*handler)(event);
    });
}

template <class T>
T* Above(const GameObject* element) {
    return element ? element->getInParent<T>() : nullptr;
}

}  // namespace

void Ui::add(VirtualStick& stick) {
    sticks_.emplace_back(stick);
}

// The old field ends its edit before the new one takes over. Giving the keyboard again to the
// field that has it leaves its edit running.
void Ui::giveKeyboardTo(InputField& field) {
    if (focused_ && focused_ != &field) focused_->endEdit();
    focused_ = field;
}

void Ui::dispatchInput() {
    for (const Touch& touch : input().touches()) {
        if (touch.began) beginPress(touch);
        // `beginPress` may have recorded nothing, as on empty space or a disabled control; the
        // finger is then ignored until it lands again.
        const auto press = presses_.find(touch.finger);
        if (press == presses_.end()) continue;
        if (press->second.target && !touch.began) continuePress(press->second, touch);
        if (touch.ended) presses_.erase(press);
    }
    if (input().wheel() != 0) dispatchWheel();

    // This must precede the loop, because `dispatchKeys` dereferences the element.
    std::erase_if(bindings_, [](const KeyBinding& binding) { return !binding.element; });
    // By index: an action may show an element that binds keys of its own.
    for (std::size_t i = 0; i < bindings_.size(); ++i) dispatchKeys(bindings_[i]);
    std::erase(sticks_, nullptr);
    for (const Ref<VirtualStick>& stick : sticks_) stick->publish();
}

void Ui::beginPress(const Touch& touch) {
    layOut();
    const Vec2 point = toCanvas(touch.position);
    const Ref<Control> control = Above<Control>(hit(point));
    // This comes before the check below, so a press on empty space or on a disabled control ends
    // the edit too.
    if (focused_ && control.get() != focused_.get()) focused_->endEdit();
    if (!control || !control->interactable) return;
    // One finger to an element.
    GameObject& target = control->object();
    if (std::ranges::any_of(presses_, [&](const auto& entry) { return entry.second.target == &target; })) return;
    const Press& press = presses_[touch.finger] = {target, {point, point, touch.position}};
    Send(target, &Control::onPress, press.event);
}

void Ui::continuePress(Press& press, const Touch& touch) {
    PointerEvent& event = press.event;
    event.point = toCanvas(touch.position);
    event.screenPosition = touch.position;

    auto* list = press.target->require<Control>().keepsDrags() ? nullptr : Above<ScrollView>(press.target.get());
    // With a press at x 100 and a move to x 130, the distance of 30 exceeds the slack. The button
    // is released as if the finger had left it, and the list is pressed at 100, so that its drag
    // starts where the finger came down.
    if (list && distance(event.point, event.pressPoint) > kScrollSlack) {
        event.inside = false;
        Send(*std::exchange(press.target, list->object()), &Control::onRelease, event);
        Send(*press.target, &Control::onPress, {event.pressPoint, event.pressPoint, touch.position});
    }
    if (touch.delta != Vec2{}) Send(*press.target, &Control::onDrag, event);
    if (!touch.ended) return;

    layOut();
    const Control* under = Above<Control>(hit(event.point));
    event.inside = under && press.target == &under->object();
    Send(*press.target, &Control::onRelease, event);
}

void Ui::dispatchWheel() {
    layOut();
    if (auto* list = Above<ScrollView>(hit(toCanvas(input().wheelPosition())))) {
        // Turning the wheel by +1 takes an offset of 200 to 70.
        list->scrollTo(list->offset() - input().wheel() * kScrollPerNotch);
    }
}

void Ui::dispatchKeys(KeyBinding& binding) {
    const auto any = [&binding](bool (Input::*test)(Key) const) {
        return std::ranges::any_of(binding.keys, [test](Key key) { return (input().*test)(key); });
    };
    // A pressed binding waits until none of its keys is held, even while text is edited; an idle
    // one needs a fresh key press outside text editing.
    if (binding.pressed ? any(&Input::isHeld) : !any(&Input::wentDown) || input().isEditingText) return;
    GameObject& element = *binding.element;
    const bool reachable = element.isAlive() && reachablePoint(element);
    // A press needs a reachable element, but a release goes out regardless, with `inside` false if
    // the element is hidden or covered.
    if (!binding.pressed && !reachable) return;
    binding.pressed = !binding.pressed;
    const Vec2 centre = RectOf(element).centre();
    // The binding must not be used after this call: an action that binds keys can move the
    // vector's storage.
    Send(element, binding.pressed ? &Control::onPress : &Control::onRelease, {centre, centre, {}, true, reachable});
}

}  // namespace velmora
