#pragma once

#include <array>
#include <span>

#include "platform/math/vector.h"

namespace velmora {

struct ClipSet;

/// One moment of a clip, in the terms that clips are written in. `data/clips/0_controls.clips` explains each.
struct Stance {
    struct Arm {
        float grip;
        float hold;
        Vec3 spot;
        Vec3 hand;
        float elbow;
    };

    struct Leg {
        float stand;
        Vec3 step;
        Vec3 foot;
        Vec3 ankle;
        float knee;
    };

    Vec3 shift;
    Vec3 lean;
    float tumble;

    Vec3 bars;
    Vec3 tilt;
    float flip;
    float pivot;
    float wheelie;
    float bar;
    float deck;

    float orbit;
    Vec3 hips;
    Vec3 pelvis;
    Vec3 spine;
    Vec3 look;

    /// Left, then right.
    std::array<Arm, 2> arms;
    std::array<Leg, 2> legs;
};

/// `channels` holds one value for each channel of `clips`.
Stance StanceOf(const ClipSet& clips, std::span<const float> channels);

}  // namespace velmora
