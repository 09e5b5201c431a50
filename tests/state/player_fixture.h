#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "platform/storage/preferences.h"
#include "playtest/temp_dir.h"
#include "playtest/virtual_clock.h"
#include "state/connect.h"
#include "state/db.h"
#include "state/store/z_database.h"
#include "support/flaky_cloud.h"

namespace velmora {

class UIDialog;

/// A device with the player's state, the connector, the dialog and nothing else of the game.
class PlayerTest : public testing::Test {
protected:
    static DB& db() { return DB::instance(); }
    static Connect& connect() { return *db().connect; }

    /// Quits the game if it runs, and starts it `later` without logging in.
    void start(std::chrono::milliseconds later = {});
    /// Starts, and gives the outcome of the login: nothing when neither of its actions ran.
    std::optional<bool> logIn(std::chrono::milliseconds later = {});
    /// Like a scene load: everything but the services is made anew.
    void rebuildScene();
    /// Long enough for any chain of requests.
    void settle();
    CloudReply ask(CloudRequest request);

    /// Empty while no dialog is shown.
    std::string dialogText() const;
    std::filesystem::path prefsFile() const { return folder.path() / "prefs.json"; }

    TempDir folder;
    std::int64_t clock = kVirtualClockStart;
    std::uint64_t seed = 1;
    FlakyCloud::Meddler meddler;
    Ref<UIDialog> dialog;
    std::unique_ptr<Application> game;
};

}  // namespace velmora
