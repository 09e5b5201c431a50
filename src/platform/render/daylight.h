#pragma once

#include "platform/math/color.h"

namespace velmora {

/// The colours of the sky and of its light. The defaults are a bright afternoon.
struct Daylight {
    Color sun{0.50f, 0.44f, 0.32f, 1};
    /// What lights a surface in the shade from above, and from below.
    Color skyLight{0.60f, 0.65f, 0.76f, 1};
    Color groundLight{0.58f, 0.55f, 0.53f, 1};

    Color zenith{0.20f, 0.47f, 0.90f, 1};
    /// Also the colour of the haze.
    Color horizon{0.79f, 0.88f, 0.96f, 1};
    /// Where the haze has taken half of a surface's colour, in metres.
    float hazeDistance = 420;
};

}  // namespace velmora
