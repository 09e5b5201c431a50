#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/render/camera.h"
#include "platform/scene/application.h"
#include "playtest/temp_dir.h"

namespace velmora {

/// Where the camera stands for one picture.
struct Shot {
    Vec3 eye;
    Vec3 target;
    int width = 320;
    int height = 240;
    float fieldOfView = 30;
    /// None shows the sky; `kClear` makes the picture see-through.
    std::optional<Color> background;

    /// The same shot, moved so that `bounds` just fill it. The camera looks toward `yaw` (0 is along +z, 180
    /// sees a figure from its front) and down by `pitch`.
    Shot framing(const Bounds& bounds, float yaw, float pitch) const;
};

/// Around every active mesh on and below `object`; skinned ones count in their rest pose.
Bounds VisibleBounds(const GameObject& object);

struct LabelledPicture {
    std::string label;
    Image picture;
};

/// A game with all its content, an empty scene and a sun, in which to take pictures.
class Studio : private TempDir, public Application {
public:
    explicit Studio(std::filesystem::path folder);

    /// A plain grey ground at height 0.
    GameObject& addFloor();
    Image shoot(const Shot& shot);

    /// Writes into the studio's folder, or wherever an absolute `file` says; ".jpg" is a JPEG, the rest PNG.
    /// Throws when it cannot.
    void save(const std::filesystem::path& file, const Image& picture) const;
    /// Lays pictures of one size out in rows, each above its label.
    void saveSheet(const std::filesystem::path& file, const std::vector<LabelledPicture>& pictures, int columns);

private:
    std::filesystem::path folder_;
    Ref<Camera> camera_;
};

}  // namespace velmora
