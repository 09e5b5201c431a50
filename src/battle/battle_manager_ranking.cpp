/*
 * Ranks the riders of a battle by score and books the player's result at its end. The order is a
 * list of indexes into DB's Skaters, best first, which feeds both the rank list and the result
 * screen. showResults closes the scores before anything is ranked, then ReList settles rankMine,
 * and recordPlace turns that into history, experience and a save.
 */
#include <algorithm>
#include <limits>

#include "battle/battle_manager.h"
#include "battle/ui_battle.h"
#include "flow/progress_manager.h"
#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "platform/render/text_mesh.h"
#include "platform/text/texts.h"
#include "rider/game_sound.h"
#include "rider/skater.h"
#include "rider/skater_score.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {

// The sort is stable and descending, so equal totals keep their place order: totals 50, 80, 80 at
// places 0 to 2 give 1, 2, 0. Empty places are left out.
std::vector<int> BattleManager::GetRankOrder() {
    const auto& riders = DB::instance().Skaters;
    std::vector<int> order;
    for (int place = 0; place < std::ssize(riders); ++place) {
        if (riders[place]) order.push_back(place);
    }
    // A copy that broke the bound of its motion ranks below everybody.
    std::ranges::stable_sort(order, std::greater(), [&](int place) {
        const Skater& rider = *riders[place];
        return rider.isScoreForged() ? -std::numeric_limits<float>::infinity() : rider.score->TotalScoreBattle;
    });
    return order;
}

void BattleManager::ReList() {
    const auto& riders = DB::instance().Skaters;
    const std::vector<int> order = GetRankOrder();
    // With an empty place, the list and rankMine stay as they were.
    if (order.size() != riders.size()) return;
    for (int row = 0; row < std::ssize(order); ++row) {
        const Skater& rider = *riders[order[row]];
        uiBattle->SetList(row + 1, rider.txmName->text, std::to_string(roundToInt(rider.score->TotalScoreBattle)));
        // SetList counts rows from 1, SetColor from 0.
        uiBattle->SetColor(row, UIBattle::ColorOf(rider));
        rider.txmRank->text = std::to_string(row + 1);
        // Players who join in the same instant can overfill a room, but the history knows ten places.
        if (rider.isPlayer()) rankMine = std::min(row + 1, kRiders);
    }
}

void BattleManager::RelistBeforeBattle() {
    uiBattle->ResetListBySkaters();
    const auto& riders = DB::instance().Skaters;
    for (std::size_t place = 0; place < riders.size(); ++place) {
        if (riders[place]) riders[place]->txmRank->text = std::to_string(place + 1);
    }
}

void BattleManager::showResults() {
    for (const Ref<Skater>& rider : DB::instance().Skaters) {
        if (rider) rider->score->EndAttack();
    }
    ReList();
    uiBattle->ShowResult(GetRankOrder());
    progressManager->skater->sound->stop(false);
    recordPlace();
}

void BattleManager::recordPlace() {
    DB& db = DB::instance();
    db.UpdRankHistory(rankMine);
    if (rankMine <= std::ssize(Achieves)) {
        // Places count from 1, so first place takes Achieves[0]; a place past the table's end adds
        // no experience.
        AddEx = Achieves[rankMine - 1];
        db.AddExNum(AddEx);
        db.dbTrick.AddExp(AddEx);
    }
    // Either outcome brings up the end button, so a failed save still leaves the player a way on.
    db.connect->SaveBattleResult([this] { uiBattle->ShowEndButton(); },
                                 [this] {
                                     progressManager->uiController->dialog->PutDialogOk(tr("cloud.failed"));
                                     uiBattle->ShowEndButton();
                                 });
}

}  // namespace velmora
