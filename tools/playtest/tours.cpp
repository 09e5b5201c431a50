#include "playtest/tours.h"

#include "flow/ui_controller.h"
#include "playtest/party.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr float kSecondsInPark = 1;

static_assert(kSwitchesOfTour == DBMission::kMissionCount + 1);

}  // namespace

void TourParks(Playtest& player) {
    UIController& hub = *player.game().scene().findComponent<UIController>();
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
    player.run(R"(until /tappable contains "btnEnd" 180
                  tap btnEnd
                  until /tappable contains "btnOk"
                  tap btnOk
                  until /scene == "SoloPark")");
    player.waitForRiding();
}

}  // namespace velmora
