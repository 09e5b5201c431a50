/*
 * Builds the JSON snapshot that scripts print and check. `expect` and `until` address it by JSON
 * pointer, so the keys here are part of the script language, and renaming one breaks the scripts
 * that use it. It is made afresh at each call and copes with a missing hub or rider, giving null
 * or zero in their place.
 */
#include <nlohmann/json.hpp>

#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "park/park_editor.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/label.h"
#include "playtest/playtest.h"
#include "rider/skater.h"
#include "rider/skater_score.h"
#include "rider/skater_state.h"
#include "state/db.h"

namespace velmora {
namespace {

using nlohmann::json;

json RiderState(const Skater* rider) {
    // A rider whose state or score is not there yet is reported as null, also inside the `riders`
    // array.
    if (!rider || !rider->skst || !rider->score) return nullptr;
    const Vec3 position = rider->transform().position();
    return {{"state", StateName(rider->skst->state)},
            {"position", {position.x, position.y, position.z}},
            {"speed", rider->speed()},
            {"scoreSum", rider->score->SumExScore},
            {"name", rider->txmName->text},
            {"bot", rider->IsAi},
            {"outfit", rider->UserWear},
            {"battleScore", rider->score->TotalScoreBattle}};
}

json PlayerState(const DB& db) {
    return {{"id", db.UserID},
            {"name", db.UserDisplayName},
            {"ex", db.CurrentEx},
            {"coins", db.CurrentCoin},
            {"x", db.GetTotalX()},
            {"loginCount", db.LoginCount},
            {"rankHistory", db.CurrentRankHistory},
            {"missionRecords", db.dbMis.Records},
            {"outfit", db.StrWear},
            {"language", db.Lang}};
}

}  // namespace

UIController& Playtest::hub() {
    auto* found = game().scene().findComponent<UIController>();
    if (!found) throw PlaytestFailure("no scene is loaded");
    return *found;
}

std::string Playtest::dialog() {
    const json text = state()["dialog"];
    // `state` tells no dialog (null) from one with empty text; here both come out as an empty
    // string.
    return text.is_null() ? "" : text.get<std::string>();
}

json Playtest::state() {
    // Looked up directly because `hub()` throws when there is none, and a script may wait for a
    // scene that is still loading. The call to `game()` also makes the `DB::instance()` below this
    // game's own.
    const auto* hub = game().scene().findComponent<UIController>();
    const DB& db = DB::instance();
    json riders = json::array();
    for (const Ref<Skater>& rider : db.Skaters) {
        // Empty entries are left out, so positions in `riders` can differ from those in
        // `db.Skaters`.
        if (rider) riders.push_back(RiderState(rider.get()));
    }
    const bool hasDialog = hub && hub->dialog->goDialog->activeSelf();
    return {{"scene", game_->scene().name()},
            {"mode", GameModeName(db.gameMode)},
            {"dialog", hasDialog ? json(hub->dialog->txQuestion->text()) : json()},
            {"tappable", tappable()},
            {"riders", riders},
            {"rider", RiderState(findRider())},
            {"park", {{"objects", hub ? hub->parkEditor->jibList->GetJibsCount() : 0}}},
            {"player", PlayerState(db)}};
}

}  // namespace velmora
