// The input's first line is the save file. Each further line, KEY=TEXT, is encrypted into it, since no fuzzer gets
// through the cipher by chance.

#include <fstream>

#include "fuzz/bare_game.h"
#include "fuzz/targets.h"
#include "state/connect_local.h"
#include "state/db.h"
#include "state/store/z_database.h"

namespace velmora::fuzz {
namespace {

void PlaceSave(std::string_view input) {
    std::ofstream(app().dataDir() / "prefs.json") << TakeUntil('\n', input);
    while (!input.empty()) {
        std::string_view line = TakeUntil('\n', input);
        const std::string_view key = TakeUntil('=', line);
        ZDatabase::WriteEnc(key, line);
    }
}

void UseProgress(DB& db) {
    db.AddExNum(1);
    db.FluctCoin(1, /*isSave=*/false);
    db.FluctCountBattle();
    db.UpdRankHistory(1);
    DB::SetParkMove(1);
    db.dbTrick.AddExp(1);
    for (const TrickInfo* trick : db.dbTrick.queueTrickA) {
        Require(trick && db.dbTrick.GetScore(trick->ID) >= 0, "every queued trick scores");
    }
    Require(db.CurrentEx > 0 && db.GetTotalX() >= 0 && db.CurrentCoin > 0, "no balance is negative");
    Require(ParseOutfit(db.StrWear) && DB::IsRankHistory(db.CurrentRankHistory), "the texts sent to others are sound");
}

void LoadSave(std::string_view input) {
    BareGame game;
    PlaceSave(input);
    DB& db = DB::instance();
    const auto& store = game.scene().create("Connector").add<ConnectLocal>();
    if (store.GetFromZDB()) {
        store.UpdateLoginData();
        UseProgress(db);
    }
    game.step();
}

}  // namespace

Feed SaveTarget() {
    return LoadSave;
}

}  // namespace velmora::fuzz
