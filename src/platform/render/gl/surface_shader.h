#pragma once

#include <array>
#include <map>

#include "platform/render/gl/objects.h"
#include "platform/render/scene_view.h"

namespace velmora::gl {

/// What a surface needs of its shader. Each combination is a program of its own, because a software
/// rasteriser pays for every instruction at every pixel.
enum SurfaceFeature : unsigned {
    kTextured = 1U << 0U,
    kLit = 1U << 1U,
    kShadowed = 1U << 2U,
    kWideShadowFilter = 1U << 3U,
    kGlossy = 1U << 4U,
    kCutout = 1U << 5U,
    kBlended = 1U << 6U,
    kLettering = 1U << 7U,
    kUnderMovingShadows = 1U << 8U,
};

class SurfaceShaders {
public:
    /// Compiled at its first use.
    const Program& with(unsigned features);
    bool has(unsigned features) const { return programs_.contains(features); }

private:
    std::map<unsigned, Program> programs_;
};

/// What an opaque surface writes besides its colour, and how far it is moved on the screen (-1..1).
struct SurfaceOptions {
    float alpha = 1;
    vec2 shift{0, 0};
};

std::array<vec4, 9> SurfaceValues(const DrawItem& item, const Material& material, const SurfaceOptions& options);

}  // namespace velmora::gl
