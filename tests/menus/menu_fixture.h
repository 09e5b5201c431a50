/*
 * Starts a playtest and waits until the player is riding, so derived tests begin with a running
 * game and reach it through a few shortcuts.
 */
#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "platform/text/texts.h"
#include "platform/ui/label.h"
#include "playtest/playtest.h"
#include "state/db.h"

namespace velmora {

/// A new player, riding in the own park.
class MenuFixture : public testing::Test {
protected:
    explicit MenuFixture(PlaytestOptions options = {}) : play(std::move(options)) { play.waitForRiding(); }

    void openMenu() { play.run("tap BtnMenu\nwait 0.3"); }
    // Waits for riding again, because a restarted game has to get there before a test can open the
    // menu.
    void restart() {
        play.restart();
        play.waitForRiding();
    }

    static DB& db() { return DB::instance(); }
    UIController& hub() { return play.hub(); }
    bool canTap(std::string_view name) { return play.canTap(name); }
    /// Empty when the box is hidden.
    std::string dialog() { return hub().dialog->goDialog->activeSelf() ? hub().dialog->txQuestion->text() : ""; }

    Playtest play;
};

}  // namespace velmora
