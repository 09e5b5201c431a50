#pragma once

#include "platform/ui/control.h"

namespace velmora {

/// A window onto content that is taller than it, moved by dragging, flinging and the wheel.
class ScrollView : public Control {
public:
    /// Canvas units from the top of the content.
    float offset() const { return offset_; }
    /// It is kept within the content from the next frame on.
    void scrollTo(float offset);

    /// Anchored to the top of the view.
    Ref<RectTransform> content;
    /// The scroll bar's thumb, anchored in the view; hidden while everything fits.
    Ref<RectTransform> thumb;

private:
    void onPress(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onRelease(const PointerEvent& /*event*/) override { dragging_ = false; }
    bool keepsDrags() const override { return true; }
    void update() override;

    float offset_ = 0;
    float speed_ = 0;
    float fingerY_ = 0;
    bool dragging_ = false;
};

}  // namespace velmora
