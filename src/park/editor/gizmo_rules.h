#pragma once

#include <string>

#include "platform/math/vector.h"

/// What the gizmos may do to an object, and what a drag along a handle's axis makes of it. A drag is in metres along
/// one axis and zero along the other two.
namespace velmora {

/// Turns about the vertical axis only.
bool isRestrictRotate(int kind);
/// Scales evenly only.
bool isRestrictScale(int kind);
bool IsScalable(int kind);
/// The kinds of limited stock are not.
bool IsCopyable(int kind);

/// Whether an arrow along `axis` at `point` points so nearly at `eye`, or away from it, that a finger could not follow
/// it: a little movement of the finger would carry the object far.
bool IsSeenEndOn(Vec3 eye, Vec3 point, Vec3 axis);
/// Where a drag of `along` metres on `axis`, a world axis, takes an object from `start`. It stops before `eye` would
/// see the arrow end-on, where the object would run off towards the horizon, and at the edge of the park's ground. An
/// object already past one of those stays put until it is dragged back, so that a press alone never moves it.
Vec3 DraggedPosition(Vec3 start, Vec3 axis, float along, Vec3 eye);
/// Keeps a dragged height within bounds, and lets an upright object snap to the ground.
float DraggedHeight(float height, Vec3 angles, int kind);
/// In steps of 5 degrees. A drag along x changes the yaw, along y the roll, along z the pitch.
Vec3 DraggedAngles(Vec3 angles, Vec3 drag);
/// In steps of a tenth, up to 10. The z handle lies on the negative side; even scaling follows x.
Vec3 DraggedScale(Vec3 scale, Vec3 drag, bool even);

std::string AngleLabel(float degrees);
std::string ScaleLabel(float scale);

}  // namespace velmora
