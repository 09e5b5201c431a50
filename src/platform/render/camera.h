#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"

namespace velmora {

using LayerMask = std::uint32_t;

constexpr LayerMask MaskOf(Layer layer) {
    return 1U << static_cast<unsigned>(layer);
}

/// Looks along its object's forward axis. Screen points are pixels from the bottom left corner.
class Camera : public Component {
public:
    /// The newest enabled camera on an active object that is not `offScreen`: the one that the screen shows.
    static Ref<Camera> main();

    /// From top to bottom, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.2f;
    float farClip = 3000;
    LayerMask cullingMask = ~MaskOf(Layer::Preview);
    /// Whether the layer Glow blooms.
    bool glow = true;
    /// None shows the sky. An alpha below 1 makes pictures see-through there, and rules out the bloom.
    std::optional<Color> background;
    /// About how far ahead shadows reach, in metres: less makes them finer, 0 leaves them out.
    float shadowDistance = 52;
    /// Never shown on the screen: for Renderer::picture() and renderIntoTexture().
    bool offScreen = false;

    Ray screenPointToRay(Vec2 point) const;
    /// The z is the distance ahead of the camera: negative behind it.
    Vec3 worldToScreenPoint(const Vec3& point) const;

    /// Takes the camera off the screen. From now on, whenever a frame is drawn while the camera is active, the
    /// returned texture gets its view, without shadows.
    TexturePtr renderIntoTexture(int width, int height);
    const TexturePtr& targetTexture() const { return target_; }

    void awake() override;

private:
    TexturePtr target_;
};

}  // namespace velmora
