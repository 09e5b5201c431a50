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

inline UIController& HubOf(Playtest& play) {
    return *play.game().scene().findComponent<UIController>();
}

/// Empty while no dialog is shown.
inline std::string DialogOf(Playtest& play) {
    const nlohmann::json text = play.state()["dialog"];
    return text.is_null() ? "" : text.get<std::string>();
}

inline bool CanTap(Playtest& play, std::string_view name) {
    return std::ranges::count(play.tappable(), name) > 0;
}

/// Waits for each element to become tappable, and taps it.
inline void TapInTurn(Playtest& play, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        play.until([&] { return CanTap(play, name); }, 15);
        play.tap(name);
    }
}

}  // namespace velmora
