/*
 * Places objects in a tree by local position, rotation and scale, and derives world poses when
 * they are read. A setter marks the transform and everything below it as stale; the next read
 * recomputes it, along with any stale ancestors. An interpolated transform also keeps its poses
 * from before and after the last step, which drawMatrix() blends without touching the real pose.
 */
#include "platform/scene/transform.h"

#include "platform/scene/application.h"

namespace velmora {
namespace {

/// A longer move within one step is a teleport, and is not drawn as a flight.
constexpr float kLongestStride = 4;

}  // namespace

Transform* Transform::parent() const {
    return object_.parent() ? &object_.parent()->transform() : nullptr;
}

void Transform::setLocalPosition(Vec3 position) {
    localPosition_ = position;
    invalidate();
}

void Transform::setLocalRotation(Quat rotation) {
    setLocalPose(localPosition_, rotation);
}

void Transform::setLocalScale(Vec3 scale) {
    localScale_ = scale;
    invalidate();
}

void Transform::setLocalPose(Vec3 position, Quat rotation) {
    // The rotation setters all end here, so the stored rotation is normalized in this one place.
    localRotation_ = normalized(rotation);
    setLocalPosition(position);
}

Vec3 Transform::worldScale() const {
    if (!parent()) return localScale_;
    const Vec3 inherited = parent()->worldScale();
    // An even scale causes no shear, so the product is exact: 2, 2, 2 above a local 1, 3, 1 gives
    // 2, 6, 2.
    if (inherited.x == inherited.y && inherited.y == inherited.z) return localScale_ * inherited;
    // Otherwise each matrix column is measured along the object's own axis. Below an unrotated
    // parent scaled 2, 1, 1, an unscaled child turned 90 degrees about y gets 1, 1, 2, as its
    // forward axis now lies along the stretched one.
    return {dot(matrix().column(0), right()), dot(matrix().column(1), up()), dot(matrix().column(2), forward())};
}

void Transform::setPosition(Vec3 position) {
    setLocalPosition(parent() ? parent()->inverseTransformPoint(position) : position);
}

void Transform::setRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    setLocalRotation(parent() ? inverse(parent()->rotation()) * rotation : rotation);
}

void Transform::setPose(Vec3 position, Quat rotation) {
    setPosition(position);
    setRotation(rotation);
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
    if (!nearlyEqual(target, position())) setRotation(Quat::lookRotation(target - position(), worldUp));
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = Quat::angleAxis(degrees, axis);
    // Both arguments are worked out from the old pose before setPose changes anything.
    setPose(point + turn * (position() - point), turn * rotation());
}

// Undoes the ancestors first, then this transform's translation, rotation and scale in that order.
// With position 1, 0, 0, no rotation and a scale of 2, the point 5, 0, 0 becomes 2, 0, 0. An axis
// with zero scale gives 0 instead of a division by zero.
Vec3 Transform::inverseTransformPoint(Vec3 point) const {
    const Vec3 inParent = parent() ? parent()->inverseTransformPoint(point) : point;
    const Vec3 scaled = inverse(localRotation_) * (inParent - localPosition_);
    const auto unscale = [](float value, float scale) { return scale == 0 ? 0 : value / scale; };
    return {unscale(scaled.x, localScale_.x), unscale(scaled.y, localScale_.y), unscale(scaled.z, localScale_.z)};
}

void Transform::setInterpolated(bool interpolated) {
    // Setting the same value again must not reset the recorded poses in the middle of a blend.
    if (std::exchange(interpolated_, interpolated) == interpolated) return;
    auto& listed = object_.scene().interpolated_;
    std::erase(listed, this);
    if (interpolated) listed.push_back(this);
    // Both poses start at the present one, so that nothing is blended from an outdated pose before
    // the next step.
    beforeStep_ = afterStep_ = pose();
}

Mat4 Transform::drawMatrix() const {
    // Looks for the nearest interpolated transform, from this one upwards. One found above carries
    // this object along through its blended matrix; an object that is interpolated itself uses its
    // own world poses and ignores its parent's blend.
    const Transform* carrier = this;
    while (carrier && !carrier->interpolated_) carrier = carrier->parent();
    if (!carrier) return matrix();
    if (carrier == this) return interpolatedMatrix();
    return parent()->drawMatrix() * Mat4::trs(localPosition_, localRotation_, localScale_);
}

Mat4 Transform::interpolatedMatrix() const {
    // A pose that differs from the one recorded at the end of the step was set since then, and is
    // drawn as it is.
    const bool movedSinceStep = position() != afterStep_.position || rotation() != afterStep_.rotation;
    if (movedSinceStep || distance(beforeStep_.position, afterStep_.position) > kLongestStride) return matrix();
    const float blend = object_.scene().application().time().stepBlend;
    // Moving from x 0 to x 1 with a blend of 0.25 draws the object at 0.25.
    return Mat4::trs(lerp(beforeStep_.position, afterStep_.position, blend),
                     lerp(beforeStep_.rotation, afterStep_.rotation, blend), worldScale());
}

void Transform::recompute() const {
    world_ = {Mat4::trs(localPosition_, localRotation_, localScale_), localRotation_};
    // Reading the parent recomputes it first if it is stale, and so on upwards. The rotation is
    // multiplied separately because the matrix also holds scale and shear.
    if (const Transform* above = parent())
        world_ = {above->matrix() * world_.matrix, above->rotation() * localRotation_};
    stale_ = false;
}

// Everything below a stale transform is stale already.
void Transform::invalidate() {
    // Reading a child freshens its ancestors as well, which is why the walk can stop here. The
    // flag is set before the observers are told, so one that reads the pose gets the new one.
    if (std::exchange(stale_, true)) return;
    for (TransformObserver* observer : observers_) observer->onTransformChanged();
    for (const GameObject* child : object_.children()) child->transform().invalidate();
}

}  // namespace velmora
