/*
 * Lets an element be pulled away from its home and, on release, turns its offset into a choice of
 * action: the distance must lie strictly between 90 and 270, and the direction picks one of five.
 */
#include "park/editor/branch_center_dragger.h"

namespace velmora {
namespace {

constexpr float kLeastReach = 90;
constexpr float kMostReach = 270;

}  // namespace

void BranchCenterDragger::onDrag(const PointerEvent& event) {
    rect().anchoredPosition = defaultPosition + event.point - event.pressPoint;
}

void BranchCenterDragger::onRelease(const PointerEvent& /*event*/) {
    // The element is back home before the action runs.
    const Vec2 position = std::exchange(rect().anchoredPosition, defaultPosition);
    const float reach = distance(position, defaultPosition);
    const Action& action = actionToward(position);
    if (reach > kLeastReach && reach < kMostReach && action) action();
}

const Action& BranchCenterDragger::actionToward(Vec2 position) const {
    // Dropping the sign folds left onto right. An angle of -45 becomes 45 and falls in the second
    // band, above 22.5 and up to 67.5.
    const float fromUp = std::abs(stickAngle({position.x, -position.y}));
    if (fromUp <= 22.5f) return ActDragUpReturn;
    if (fromUp <= 67.5f) return ActDragUpNose;
    if (fromUp <= 112.5f) return ActDragUpRun;
    return fromUp <= 157.5f ? ActDragUpManual : ActDragUpCoffin;
}

}  // namespace velmora
