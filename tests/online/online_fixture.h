#pragma once

#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "flow/ui_controller.h"
#include "playtest/playtest.h"
#include "state/db.h"

namespace velmora {

inline DB& StateOf(Playtest& play) {
    return play.game().service<DB>();
}

/// Waits for each element to become tappable, and taps it.
inline void TapInTurn(Playtest& play, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        play.until([&] { return play.canTap(name); }, 15);
        play.tap(name);
    }
}

}  // namespace velmora
