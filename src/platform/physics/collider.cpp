/*
 * Gives each kind of collider its shape in the world. Enabling a collider creates its Proxy in the
 * index of its world and disabling destroys it; in between, a refresh of the index calls fit()
 * after the transform has changed.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/physics/world.h"

namespace velmora {
namespace {

using physics::Point;
using physics::ToPoint;

glm::dmat4 WorldMatrix(const Transform& transform) {
    return glm::make_mat4(transform.matrix().m.data());
}

Point AxisLengths(const Transform& transform) {
    const Mat4& matrix = transform.matrix();
    return {length(matrix.column(0)), length(matrix.column(1)), length(matrix.column(2))};
}

}  // namespace

Collider::Collider(Vec3 center, Role role) : center_(center), role_(role) {}

Collider::~Collider() = default;

void Collider::onEnable() {
    proxy_ = std::make_unique<physics::Proxy>(*this, physics::World::Of(*this).index);
}

void Collider::onDisable() {
    proxy_.reset();
}

void SphereCollider::fit(physics::Shape& shape) const {
    const Point middle = ToPoint(transform().transformPoint(center()));
    const Point scale = AxisLengths(transform());
    shape.setCapsule({middle, middle, radius_ * std::max({scale.x, scale.y, scale.z})});
}

void CapsuleCollider::fit(physics::Shape& shape) const {
    const int along = static_cast<int>(axis_);
    const Point scale = AxisLengths(transform());
    // The remainders pick the two other axes: for Y, 1, they are 2 and 0.
    const double radius = radius_ * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // With radius 0.5, height 2 and a scale of 3 along the axis this is 2 * 3 / 2 - 0.5 = 2.5. A
    // height below twice the radius gives 0, a sphere.
    const double halfLength = std::max(0.0, height_ * scale[along] / 2 - radius);
    const Point reach = ToPoint(normalized(transform().matrix().column(along))) * halfLength;
    const Point middle = ToPoint(transform().transformPoint(center()));
    shape.setCapsule({middle - reach, middle + reach, radius});
}

void BoxCollider::fit(physics::Shape& shape) const {
    // Read from the right: size first, then center, then the transform, so size does not scale
    // center.
    shape.setBox(glm::scale(glm::translate(WorldMatrix(transform()), ToPoint(center())), ToPoint(size_)));
}

void MeshCollider::fit(physics::Shape& shape) const {
    shape.setMesh(*mesh_, WorldMatrix(transform()));
}

}  // namespace velmora
