#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "state/db_mission.h"

namespace velmora {

class Button;
class Label;
class UIController;
class UITrickBar;

/// Plays one timed mission: the countdown, the run, the verdict, the EX, and the way back to the list.
class MissionManager : public Component {
public:
    enum class PhaseMission { NONE, COUNT, ONTIME, FINISH, RECORD, ACHIEVE, END, FREE };

    /// The mission's park must stand.
    void StartMission(const MissionInfo& mission);
    /// Makes the time run out now.
    void EndMission();
    /// No run is in progress.
    bool IsWait() const { return CurrentPhase == PhaseMission::NONE || CurrentPhase == PhaseMission::FREE; }

    PhaseMission CurrentPhase = PhaseMission::NONE;

    Ref<UIController> uiController;
    Ref<GameObject> goTimer;
    Ref<Label> txLastSec, txCountDown;
    Ref<GameObject> goFinish, goTxFinish, goVerdict, goTxSuccess, goTxFailed;
    Ref<Label> txRecord, txMisScore;
    Ref<GameObject> goExTrick;
    Ref<Label> txAchieve, txHaveEx;
    std::vector<Ref<UITrickBar>> tableTricks;
    Ref<GameObject> goToTrick;
    Ref<Button> btnNext, btnAchieve, btnEnd, btnToYes, btnToNo;

private:
    void start() override;
    void update() override;

    void enter(PhaseMission phase);
    void countDown(float elapsedSec);
    void releaseRider();
    void runClock(float lastSec);
    void finish();
    void showRunControls(bool isRunning);
    void showVerdict();

    int earnedEx() const;
    void showEx();
    void showTricks();
    void award();
    void end();
    bool shouldOfferGacha() const;
    void acceptGacha();
    void endAndShowMissions(bool isNoAd);

    MissionInfo info;
    double startSec = 0;
    int record = 0;
    int preRecord = 0;
};

}  // namespace velmora
