#pragma once

#include <vector>

#include "park/park_layout.h"

namespace velmora {

class Random;

/// One block of the starter park with all that belongs to it: its sides, its corners and what stands on them.
/// `height` is the block's y scale. The middle block has shorter kickers than the outer ones.
std::vector<Jib> PlanStarterBlock(Vec3 centre, float height, bool isMiddle, Random& random);

/// What the side of a block is made of.
enum class SideStyle {
    SteepBank,
    Bank,
    GentleBank,
    Kicker,
    WideQuarter,
    TallQuarter,
    LongRamp,
    Stairs,
    LongStairs,
    /// Not a side: the middle of the block's top.
    Top,
};

/// A place for a rail or a ledge.
struct InfoUwamonoPosition {
    Vec3 pos;
    /// What it stands on.
    SideStyle baseN = SideStyle::Top;
    /// The yaw that points up the slope.
    float rot = 0;
};

/// The rail or ledge for a spot on a block of that height.
Jib generateUwamono(const InfoUwamonoPosition& spot, float height, Random& random);

}  // namespace velmora
