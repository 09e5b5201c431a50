#pragma once

#include <optional>
#include <string_view>

#include "platform/render/image.h"
#include "rider/look/skater_edit.h"

namespace velmora {

class Studio;

/// What a picture shows: `span` metres from its top to its bottom, round `centre`.
struct FigureView {
    Vec3 centre;
    float span = 1;
    int width = 240;
    int height = width;
    /// Degrees by which the camera looks down.
    float pitch = 4;
    std::optional<Color> background{};
};
inline constexpr FigureView kWholeView{{0, 0.84f, 0}, 1.85f, 280, 440};
inline constexpr FigureView kHeadView{{0, 1.46f, 0}, 0.52f};
inline constexpr FigureView kTopView{{0, 1.22f, 0}, 1, 240, 280};
inline constexpr FigureView kLegsView{{0, 0.45f, 0}, 1.05f, 240, 380};

/// A figure in the middle of the studio, to be dressed and photographed.
class Mannequin {
public:
    explicit Mannequin(Studio& studio);

    /// Both leave the figure standing at rest, without its scooter.
    void dress(const Outfit& outfit);
    void show(int person);
    /// Puts it on its scooter, at a moment of a clip.
    void pose(std::string_view clip, float normalizedTime);

    /// Hides the rest until it is dressed again.
    void showOnly(const SkinnedMeshRenderer& part);

    /// The camera looks toward `yaw`: 180 sees the figure from its front.
    Image shoot(const FigureView& view, float yaw) const;
    int triangleCount() const;
    SkaterEdit& look() const { return *look_; }

private:
    void stand();

    Studio& studio_;
    Ref<SkaterEdit> look_;
};

}  // namespace velmora
