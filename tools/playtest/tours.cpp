/*
 * Takes a player on round trips through the mission parks or a battle. `FightBattle` gets into a
 * room and hands over to `LeaveBattleWhenItEnds`, which closes whatever screen is in the way, once
 * a second, until the player is home.
 */
#include "playtest/tours.h"

#include <algorithm>

#include "flow/ui_controller.h"
#include "playtest/party.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr float kSecondsInPark = 1;
constexpr int kLongestBattleSeconds = 240;

// One switch for each mission and one for the way home.
static_assert(kSwitchesOfTour == DBMission::kMissionCount + 1);

/// Leaves the results, the advertisement after them, or a notice.
void TapOnward(Playtest& player) {
    // Stops after one tap, since the tap runs frames that can make this list outdated.
    for (const std::string& name : player.tappable()) {
        if (name == "btnEnd" || name == "btnCloseAd" || name == "btnOk") return player.tap(name);
    }
}

bool IsHome(Playtest& player) {
    return player.game().scene().name() == "SoloPark" && player.canTap("BtnMenu");
}

}  // namespace

void TourParks(Playtest& player) {
    UIController& hub = player.hub();
    // Fetched after `player.hub()`, which makes this player's game the current one.
    DB& db = DB::instance();
    for (const MissionInfo& mission : db.dbMis.MissionInfoes) {
        db.CurrentMissionId = mission.ID;
        db.dbJib.JsonParkMission = DBMission::GetJsonMission(mission.ID);
        hub.GoOtherPark(kMissionParkId, false);
        player.wait(kSecondsInPark);
    }
    hub.goHome();
    player.wait(kSecondsInPark);
}

void FightBattle(Playtest& player) {
    // Or the day's limit would end the series.
    player.game().service<DB>().CountBattle = 0;
    EnterBattle(player);
    LeaveBattleWhenItEnds(player);
}

void LeaveBattleWhenItEnds(Playtest& player) {
    for (int second = 0; !IsHome(player); ++second) {
        // Counts waits of one game second, so a battle that never ends fails after 241 of them.
        if (second > kLongestBattleSeconds) throw PlaytestFailure("the battle did not end");
        TapOnward(player);
        player.wait(1);
    }
    player.waitForRiding();
}

}  // namespace velmora
