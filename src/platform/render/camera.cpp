/*
 * Maps between screen pixels and the world with a pinhole model, in which the focal length in
 * pixels links angles to distances on the screen. Cameras register with the Renderer when they
 * wake, and it supplies the screen size and picks the main one.
 */
#include "platform/render/camera.h"

#include "platform/render/renderer.h"
#include "platform/scene/application.h"
#include "platform/scene/transform.h"

namespace velmora {
namespace {

/// How many pixels a metre spans when it is one metre ahead.
float FocalLength(float fieldOfView, Vec2 screen) {
    // A screen 1080 pixels high with a field of view of 90 degrees gives 540.
    return screen.y / 2 / std::tan(fieldOfView * kDegToRad / 2);
}

}  // namespace

Ref<Camera> Camera::main() {
    return app().service<Renderer>().mainCamera();
}

void Camera::awake() {
    app().service<Renderer>().add(*this);
}

Ray Camera::screenPointToRay(Vec2 point) const {
    const Vec2 screen = app().service<Renderer>().screenSize();
    // In pixels on all three axes, so the offset from the screen's middle and the focal length
    // form the direction before it is normalized.
    const Vec3 direction{point.x - screen.x / 2, point.y - screen.y / 2, FocalLength(fieldOfView, screen)};
    return {transform().position(), transform().rotation() * normalized(direction)};
}

Vec3 Camera::worldToScreenPoint(const Vec3& point) const {
    const Vec2 screen = app().service<Renderer>().screenSize();
    const Vec3 seen = inverse(transform().rotation()) * (point - transform().position());
    // A point level with the camera has no projection; a scale of 0 puts it in the middle of the
    // screen instead of dividing by zero.
    const float scale = seen.z != 0 ? FocalLength(fieldOfView, screen) / seen.z : 0;
    return {screen.x / 2 + seen.x * scale, screen.y / 2 + seen.y * scale, seen.z};
}

TexturePtr Camera::renderIntoTexture(int width, int height) {
    offScreen = true;
    // This keeps shadows out of the texture's view.
    shadowDistance = 0;
    target_ = std::make_shared<Texture>(Image(width, height), Texture::Wrap::Clamp);
    return target_;
}

}  // namespace velmora
