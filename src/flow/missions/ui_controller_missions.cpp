/*
 * Opens and closes the mission list together with its camera view.
 */
#include "flow/missions/ui_mission_park.h"
#include "flow/missions/ui_pop_mission_park.h"
#include "flow/ui_controller.h"
#include "rider/camera/camera_controller.h"

namespace velmora {

void UIController::OpenMission(bool isOpen) {
    uiMissionPark->ShowMissionParks(isOpen);
    isOpen ? cameraController->SetTabParkPosition() : toMain();
}

// Closes one layer a call, the popup before the list, and returns false if the list was not open.
bool UIController::closeMissions() {
    if (!uiMissionPark->IsActive()) return false;
    uiPopMisPark->IsPop() ? uiPopMisPark->Close() : OpenMission(false);
    return true;
}

}  // namespace velmora
