#pragma once

#include <optional>
#include <string_view>

#include "platform/render/image.h"
#include "rider/look/skater_edit.h"

namespace velmora {

class Studio;

/// A figure in the middle of the studio, to be dressed and photographed.
class Mannequin {
public:
    /// What a picture shows: `span` metres from its top to its bottom, round `centre`.
    struct View {
        Vec3 centre;
        float span = 1;
        int width = 240;
        int height = width;
        /// Degrees by which the camera looks down.
        float pitch = 4;
        std::optional<Color> background{};
    };
    static constexpr View kWhole{{0, 0.84f, 0}, 1.85f, 280, 440};
    static constexpr View kHead{{0, 1.46f, 0}, 0.52f};
    static constexpr View kTop{{0, 1.22f, 0}, 1, 240, 280};
    static constexpr View kLegs{{0, 0.45f, 0}, 1.05f, 240, 380};

    explicit Mannequin(Studio& studio);

    /// Both leave the figure standing at rest, without its scooter.
    void dress(const Outfit& outfit);
    void show(int person);
    /// Puts it on its scooter, at a moment of a clip.
    void pose(std::string_view clip, float normalizedTime);

    /// The camera looks toward `yaw`: 180 sees the figure from its front.
    Image shoot(const View& view, float yaw) const;
    int triangleCount() const;
    SkaterEdit& look() const { return *look_; }

private:
    void stand();

    Studio& studio_;
    Ref<SkaterEdit> look_;
};

}  // namespace velmora
