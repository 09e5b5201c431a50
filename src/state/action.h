/*
 * Lets callers pass an empty action, which is skipped, not called.
 */
#pragma once

#include "platform/scene/component.h"

namespace velmora {

inline void RunIfSet(const Action& action) {
    if (action) action();
}

}  // namespace velmora
