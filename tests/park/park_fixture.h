#pragma once

#include <gtest/gtest.h>

#include "content/content.h"
#include "content/park/park_scene.h"
#include "park/park_editor.h"
#include "platform/storage/files.h"
#include "state/db.h"
#include "support/test_app.h"

namespace velmora {

/// A scene with a park editor and no rider, in the own park.
class ParkTest : public testing::Test {
protected:
    static ParkEditor& OpenScene(TestApp& game) {
        RegisterContent(game.resources());
        return AddParkScene(game.scene());
    }

    static std::string LayoutOf(std::vector<Jib> objects) { return WriteLayout({.parkInfo = std::move(objects)}); }

    /// Starts the scene with this text in the own park's file.
    void startWith(std::string_view text) {
        ASSERT_TRUE(ReplaceFile(db.GetParkJsonPath(), text));
        editor.Init();
    }

    /// Goes to another player's park.
    bool visit(std::string text) {
        db.gameMode = DB::GameMode::OTHERPARK;
        db.ParkID = kOtherParkId;
        db.dbJib.JsonParkOther = std::move(text);
        return editor.ChangePark();
    }

    std::string savedText() const { return ReadFile(db.GetParkJsonPath()).value_or(""); }
    std::vector<Jib> savedObjects() const { return ParseLayout(savedText()).value().parkInfo; }
    int remaining(int kind) const { return db.dbJib.GetStockInfo(kind)->Remain; }
    GameObject& placed(std::size_t index) const { return *jibs.placedObjects().at(index); }

    TestApp game;
    ParkEditor& editor = OpenScene(game);
    JibList& jibs = *editor.jibList;
    DB& db = DB::instance();
};

}  // namespace velmora
