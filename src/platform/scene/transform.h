#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/matrix.h"
#include "platform/scene/ref.h"

namespace velmora {

class GameObject;

/// Told when a transform's world pose has gone out of date, by its own change or an ancestor's. It is told once, and
/// again only after that pose has been read.
class TransformObserver {
public:
    virtual void onTransformChanged() = 0;

protected:
    ~TransformObserver() = default;
};

/// Where an object is. Names without `local` are in world space.
class Transform : public Object {
public:
    explicit Transform(GameObject& object) : object_(object) {}

    GameObject& object() const { return object_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }
    void setLocalScale(Vec3 scale);
    void setLocalPose(Vec3 position, Quat rotation);

    const Mat4& matrix() const { return world().matrix; }
    Vec3 position() const { return matrix().translation(); }
    Quat rotation() const { return world().rotation; }
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    /// The scale along the object's own axes; shear is lost.
    Vec3 worldScale() const;
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    void setPose(Vec3 position, Quat rotation);

    void translate(Vec3 offset) { setPosition(position() + offset); }
    /// Looking at one's own position changes nothing.
    void lookAt(Vec3 target, Vec3 worldUp = kUp);
    void rotateAround(Vec3 point, Vec3 axis, float degrees);

    Vec3 transformPoint(Vec3 local) const { return matrix().transformPoint(local); }
    Vec3 inverseTransformPoint(Vec3 point) const;

    /// Draws this object and its children between the last two physics steps. The rules never see that pose.
    void setInterpolated(bool interpolated);
    /// The pose to draw with. A move made outside a physics step, or a teleport, shows at once.
    Mat4 drawMatrix() const;

    /// An observer removes itself before it goes.
    void addObserver(TransformObserver& observer) { observers_.push_back(&observer); }
    void removeObserver(TransformObserver& observer) { std::erase(observers_, &observer); }

private:
    friend class GameObject;
    friend class Scene;

    struct World {
        Mat4 matrix;
        Quat rotation;
    };

    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    const World& world() const {
        if (stale_) recompute();
        return world_;
    }

    void recompute() const;
    void invalidate();
    Pose pose() const { return {position(), rotation()}; }
    Mat4 interpolatedMatrix() const;

    GameObject& object_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = kOne;
    mutable World world_;
    mutable bool stale_ = true;
    bool interpolated_ = false;
    Pose beforeStep_;
    Pose afterStep_;
    std::vector<TransformObserver*> observers_;
};

}  // namespace velmora
