/*
 * Rounds a float to an int, clamping in double, which holds both int limits exactly.
 */
#include "platform/math/scalar.h"

#include <limits>

namespace velmora {

int roundToInt(float value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

}  // namespace velmora
