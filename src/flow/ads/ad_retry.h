#pragma once

#include "platform/device/device.h"

namespace velmora {

/// Asks again for an advertisement that failed to load, after a pause and only if there is a network by then.
inline void RetryAdLoad(Component& holder, Action request) {
    constexpr float kPause = 3;
    holder.invoke("retryLoad", kPause, [request = std::move(request)] {
        if (app().service<Device>().isReachable()) request();
    });
}

}  // namespace velmora
