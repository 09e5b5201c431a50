/*
 * Keeps an offset that a drag changes directly and a fading speed carries on after the release.
 * `update` clamps it to the content, then moves the content and the thumb.
 */
#include "platform/ui/scroll_view.h"

#include "platform/ui/ui.h"

namespace velmora {
namespace {

constexpr float kFlingHalfLife = 0.22f;

}  // namespace

void ScrollView::scrollTo(float offset) {
    offset_ = offset;
    speed_ = 0;
}

void ScrollView::onPress(const PointerEvent& event) {
    dragging_ = true;
    fingerY_ = event.point.y;
    speed_ = 0;
}

void ScrollView::onDrag(const PointerEvent& event) {
    const float moved = std::exchange(fingerY_, event.point.y) - event.point.y;
    offset_ += moved;
    // Averages with the earlier speed to smooth uneven steps; the floor of 1 ms prevents division
    // by zero.
    speed_ = lerp(speed_, moved / std::max(app().time().realDelta, 1e-3f), 0.5f);
}

void ScrollView::update() {
    app().service<Ui>().layOut();
    const float seconds = app().time().realDelta;
    if (!dragging_) offset_ += speed_ * seconds;
    // Halves every 0.22 s, whatever the frame rate.
    speed_ *= std::exp2(-seconds / kFlingHalfLife);

    const float shown = rect().extent().y;
    const float whole = std::max({content->extent().y, shown, 1.0f});
    offset_ = std::clamp(offset_, 0.0f, whole - shown);
    content->anchoredPosition.y = -offset_;
    thumb->object().setActive(whole > shown + 1);
    // A view of 200 on content of 800, at offset 200, puts the thumb from 0.25 to 0.5.
    thumb->anchorMin.y = offset_ / whole;
    thumb->anchorMax.y = (offset_ + shown) / whole;
}

}  // namespace velmora
