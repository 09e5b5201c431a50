// From the menu's battle button to the battle scene.

#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "flow/ui_main_menu.h"
#include "platform/rooms/room_client.h"
#include "platform/text/texts.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr int kBattlesPerDay = 10;
constexpr int kFirstBattlePark = 10;
constexpr int kBattleParks = 4;
constexpr float kDisconnectSeconds = 0.05f;

}  // namespace

// Starts a chain in which each step runs only if the one before succeeded: the question, the UTC
// time, the park file, leaving the room service, the scene change. A failed request ends in
// reportFailure().
void UIMainMenu::offerBattle() {
    const DB& db = DB::instance();
    UIDialog& dialog = *uiController->dialog;
    // With a limit of 10, a count of 9 still lets the player in and 10 does not.
    if (db.CountBattle >= kBattlesPerDay) return dialog.PutDialogOk(tr("battle.dailyLimit"));
    if (db.gameMode == DB::GameMode::OTHERPARK) db.connect->SaveVisit();
    dialog.ask(tr("battle.enterQuestion"), [this] {
        uiController->dialog->PutDialogLoading();
        DB::instance().connect->GetUtcTime([this] { fetchBattlePark(); }, [this] { reportFailure(); });
    });
}

void UIMainMenu::fetchBattlePark() {
    const DB& db = DB::instance();
    if (db.IsBattleMente()) return uiController->dialog->PutDialogOk(tr("battle.changeOver"));
    // The parks 10 to 13 take turns by day: day 7 gives 7 % 4 + 10 = 13.
    const int park = db.GetUtcDay() % kBattleParks + kFirstBattlePark;
    LogInfo(fmt::format("parkNumber : {}", park));
    db.connect->GetParkJson(
        fmt::format("pj_battle_{}.json", park), [this] { leaveRoomService(); }, [this] { reportFailure(); });
}

void UIMainMenu::reportFailure() {
    uiController->dialog->PutDialogOk(tr("cloud.failed"));
}

void UIMainMenu::leaveRoomService() {
    auto& rooms = roomClient();
    if (rooms.isIdle()) return goBattle();
    rooms.disconnect();
    // Gives the disconnection 0.05 s before the scene changes.
    invoke("goBattle", kDisconnectSeconds, [this] { goBattle(); });
}

void UIMainMenu::goBattle() {
    DB& db = DB::instance();
    db.dbTrick.SaveQueueTricks();
    // Counted on entry, after both requests have succeeded, so a failed one does not use up a
    // battle.
    db.FluctCountBattle();
    db.CurrentParkOwnerName = db.UserID;
    db.connect->ClearVisitCache();
    uiController->RemoveSkaters();
    db.gameMode = DB::GameMode::BATTLE;
    uiController->dialog->RemoveDialogLoading();
    uiController->ResetAd();
    app().scene().load("BattlePark");
}

}  // namespace velmora
