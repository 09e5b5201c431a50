#include "park/editor/gizmo_rules.h"

#include <algorithm>

#include "park/jib_kinds.h"

namespace velmora {
namespace {

constexpr int kLimitedSectionKind = 511;
constexpr float kLowestHeight = -10;
constexpr float kHighestHeight = 100;
constexpr float kGroundSnap = 0.1f;
constexpr float kAngleStep = 5;
constexpr float kDragPerAngleStep = 0.75f;
constexpr float kScaleStepsPerUnit = 10;
constexpr float kDragPerScaleStep = 0.5f;
constexpr float kMaxScale = 10;
/// An arrow nearer than this to the line of sight is not offered.
constexpr float kEndOnDegrees = 20;
/// A drag stops a little before that, so that its arrow is still offered afterwards.
constexpr float kNarrowestDragDegrees = 22;

constexpr bool Within(int kind, int first, int last) {
    return kind >= first && kind <= last;
}

/// Halves go to the even number.
Vec3 WholeSteps(Vec3 drag, float step) {
    return {std::nearbyint(drag.x / step), std::nearbyint(drag.y / step), std::nearbyint(drag.z / step)};
}

}  // namespace

bool isRestrictRotate(int kind) {
    return Within(kind, 65, 66) || kind == 71 || IsSection(kind);
}

bool isRestrictScale(int kind) {
    return Within(kind, 30, 34) || kind == 40 || Within(kind, 63, 66) || Within(kind, 71, 72) || IsSection(kind);
}

bool IsScalable(int kind) {
    return !IsGlowKind(kind) && kind != kLimitedSectionKind;
}

bool IsCopyable(int kind) {
    return !Within(kind, 42, 43) && !Within(kind, 59, 72) && kind != kLimitedSectionKind;
}

bool IsSeenEndOn(Vec3 eye, Vec3 point, Vec3 axis) {
    return std::abs(dot(normalized(point - eye), axis)) > cosDeg(kEndOnDegrees);
}

Vec3 DraggedPosition(Vec3 start, Vec3 axis, float along, Vec3 eye) {
    // Seen from the eye, a point of the axis lies at least the narrowest angle from it while it is no farther along the
    // axis from the point nearest the eye than this.
    // An object that already stands beyond a bound may stay where it is, or come back within it.
    const auto bounded = [&along](float least, float most) {
        along = std::clamp(along, std::min(least, 0.0f), std::max(most, 0.0f));
    };
    const Vec3 seen = start - eye;
    const float ahead = dot(seen, axis);
    const float farthest = length(seen - axis * ahead) / std::tan(kNarrowestDragDegrees * kDegToRad);
    bounded(-farthest - ahead, farthest - ahead);
    if (axis.y == 0) {
        const float at = dot(start, axis);
        bounded(-kParkReach - at, kParkReach - at);
    }
    return start + axis * along;
}

float DraggedHeight(float height, Vec3 angles, int kind) {
    const bool upright = angles.x == 0 && angles.z == 0;
    if (upright && std::abs(height) < kGroundSnap) return 0;
    return std::clamp(height, kind == kWarpGateKind ? 0 : kLowestHeight, kHighestHeight);
}

Vec3 DraggedAngles(Vec3 angles, Vec3 drag) {
    const Vec3 steps = WholeSteps(drag, kDragPerAngleStep);
    return angles + Vec3{steps.z, steps.x, steps.y} * kAngleStep;
}

Vec3 DraggedScale(Vec3 scale, Vec3 drag, bool even) {
    const Vec3 change = WholeSteps(drag, kDragPerScaleStep) / kScaleStepsPerUnit;
    const Vec3 dragged = scale + (even ? kOne * change.x : Vec3{change.x, change.y, -change.z});
    const Vec3 size = maxEach(dragged, -dragged);
    if (!even) return minEach(size, kOne * kMaxScale);
    return size.x > kMaxScale ? kOne * kMaxScale : size;
}

std::string AngleLabel(float degrees) {
    return std::to_string(roundToInt(degrees)) + "°";
}

std::string ScaleLabel(float scale) {
    return std::to_string(roundToInt(scale * kScaleStepsPerUnit) * 10) + "%";
}

}  // namespace velmora
