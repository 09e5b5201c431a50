#pragma once

#include <string_view>
#include <vector>

#include "platform/math/vector.h"

namespace velmora {

/// One single object within a section.
struct SectionPart {
    int kind = 0;
    Vec3 position{};
    float yaw = 0;
    Vec3 scale = kOne;
    float pitch = 0;
};

struct Section {
    /// In a few English words: for pictures and reports, never for the player.
    std::string_view description;
    std::vector<SectionPart> parts;
};

/// `kind` is that of a section in the catalogue.
Section SectionOf(int kind);

}  // namespace velmora
