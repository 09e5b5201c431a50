#pragma once

#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "flow/ui_controller.h"
#include "online/screens/ui_other_park.h"
#include "platform/text/texts.h"
#include "platform/ui/label.h"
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

/// Places one object in the own park and publishes it.
inline void EditAndPublish(Playtest& play) {
    TapInTurn(play, {"BtnMenu", "btnEditPark", "btnAdd", "btnsThmObject[0]", "btnAddPopYes"});
    play.wait(0.5f);
    play.tap(Vec2{300, 550});  // On the ground, which ends the selection.
    TapInTurn(play, {"btnReserve", "btnOk", "btnRelease", "btnOk", "btnCapture"});
    ASSERT_TRUE(play.until([&] { return play.dialog() == tr("cloud.published"); }, 15)) << play.dialog();
}

/// Goes to the park at the top of the New tab, and rides there with others when `together`.
inline void RideToTheNewestPark(Playtest& play, bool together = false) {
    TapInTurn(play, {"BtnMenu", "btnGoOther", together ? "btnYes" : "btnNo", "btnTabNew"});
    const auto hasPicture = [&play] {
        const auto* thumbnail = play.hub().uiOtherPark->goContentNew->getInChildren<UIImage>();
        return thumbnail->texture && thumbnail->texture->image().width() == 512;
    };
    ASSERT_TRUE(play.until(hasPicture, 15));
    TapInTurn(play, {"imgThms[0]", "btnGoPark"});
    ASSERT_TRUE(play.until([] { return DB::instance().gameMode == DB::GameMode::OTHERPARK; }, 15));
}

}  // namespace velmora
