/*
 * Shows the mission list from the saved records. Cleared and open are worked out from the scores
 * on every showing, so there is no separate state to keep in step.
 */
#include "flow/missions/ui_mission_park.h"

#include "flow/missions/ui_pop_mission_park.h"
#include "flow/ui_controller.h"
#include "platform/ui/control.h"
#include "state/db.h"

namespace velmora {

void UIMissionPark::start() {
    RectOf(*goMission).anchoredPosition.x -= DB::instance().WideMargin;
    for (int id = 0; id < DBMission::kMissionCount; ++id) {
        btns.at(id)->onClick = [this, id] { uiController->uiPopMisPark->Show(id); };
    }
}

void UIMissionPark::ShowMissionParks(bool isshow) {
    goMission->setActive(isshow);
    // Hidden first, because in the loop a visible marker means that it is already placed. It thus
    // lands on the first uncleared mission, and stays hidden if there is none.
    rectRedMarker->setActive(false);
    for (int id = 0; id < DBMission::kMissionCount; ++id) {
        crowns.at(id)->setActive(IsMissionCleared(id));
        locks.at(id)->setActive(!IsMissionOpen(id));
        if (IsMissionCleared(id) || rectRedMarker->activeSelf()) continue;
        rectRedMarker->setParent(&btns.at(id)->object());
        rectRedMarker->setActive(true);
    }
}

bool UIMissionPark::IsActive() const {
    return goMission->activeSelf();
}

bool IsMissionCleared(int id) {
    const DBMission& missions = DB::instance().dbMis;
    return missions.Records.at(id) >= missions.GetMissionInfo(id)->MissionScore;
}

bool IsMissionOpen(int id) {
    // Mission 0 has none before it, so it is open from the start and the lookup never gets -1.
    return id == 0 || IsMissionCleared(id - 1);
}

}  // namespace velmora
