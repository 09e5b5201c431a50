#include "battle/battle_manager.h"

#include <fmt/format.h>

#include "battle/bots/skater_ai.h"
#include "battle/time_manager.h"
#include "battle/ui_battle.h"
#include "flow/progress_manager.h"
#include "flow/ui_controller.h"
#include "platform/rooms/room_client.h"
#include "platform/rooms/room_view.h"
#include "platform/text/texts.h"
#include "rider/camera/camera_controller.h"
#include "rider/game_sound.h"
#include "rider/skater.h"
#include "rider/skater_score.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr float kPrepareDelay = 1;
constexpr float kEntryListDelay = 2;
constexpr float kStartDelay = 5;
constexpr float kStartDelayAfterTakeover = 3;
constexpr float kLeaveDelay = 0.05f;
constexpr Vec3 kStartFocus{0, 10, 0};

// The longest that an honest master client can take from a joiner's entry to the start: a join-wait of at most 5 s
// for each place but the master's own, then the preparation, the entry display and the start. A joiner who waited
// that and a margin for a slow line is held by a master that will never start: it goes to a room of its own. The wait
// counts from the player's first entry, whoever is master since and whichever room it is in, so that players who
// pass the role among themselves hold it no longer; and a master whose own player has waited that long brings in
// the rest of its bots at once, and starts.
constexpr double kLongestToStart =
    (BattleManager::kRiders - 1) * TimeManager::kLongestJoinWait + kPrepareDelay + kEntryListDelay + kStartDelay;
constexpr double kStartMargin = 10;

/// The bots that this client drives: all of them on the master client, none elsewhere.
std::vector<Skater*> OwnBots() {
    std::vector<Skater*> bots;
    for (const Ref<Skater>& rider : DB::instance().Skaters) {
        if (rider && rider->IsAi && !rider->IsOtherPeer) bots.push_back(rider.get());
    }
    return bots;
}

void PauseOwnBots() {
    for (Skater* bot : OwnBots()) bot->skai->ToPause(false);
}

/// Each player acts on the call that arrives on its own rider.
void TellPlayers(const char* call) {
    if (!roomClient().isMasterClient()) return;
    for (const Ref<Skater>& rider : DB::instance().Skaters) {
        if (!rider->IsAi) rider->roomView->call(call);
    }
}

void PutAtStart(Skater& rider) {
    rider.Tra->setPosition(DB::instance().GetRandomPosition(0, 0));
    rider.IsPutBack = true;
    rider.face(kStartFocus);
}

/// A better record plays for more: from 10 for ten last places to 19 for ten wins, times 3, 2 and 1.
std::array<int, 3> PrizesFor(int rankSum) {
    const int base = 19 - (rankSum - 10) / 10;
    LogInfo(fmt::format("{} / {}", rankSum, base));
    return {3 * base, 2 * base, base};
}

}  // namespace

void BattleManager::awake() {
    progressManager = object().require<ProgressManager>();
    timeManager = object().require<TimeManager>();
    uiBattle->Init();
    timeManager->ActBattleWait = [this] { endJoinWait(); };
    Achieves = PrizesFor(DB::GetSumRank(DB::instance().CurrentRankHistory));
}

// A master client that took over during the entry display has not scheduled the start.
void BattleManager::update() {
    const bool awaitsStart = phase_ == Phase::Prepared && uiBattle->IsShowEntryList();
    if (awaitsStart && roomClient().isMasterClient() && !isInvoking("StartBattle"))
        scheduleStart(kStartDelayAfterTakeover);
    const bool hasStarted = phase_ == Phase::Started || phase_ == Phase::Leaving;
    if (hasStarted || !startDeadline_ || app().time().now <= *startDeadline_ || !roomClient().inRoom()) return;
    if (!roomClient().isMasterClient()) {
        LogInfo("The battle did not start: on to a room of our own");
        startOver();
        progressManager->MoveToOwnBattleRoom();
    } else if (phase_ == Phase::JoinWait && progressManager->skater && !isInvoking("PrepareBattle")) {
        LogInfo("Waited long enough: the bots come in at once");
        fillWithBots();
    }
}

void BattleManager::AwaitStart() {
    if (!startDeadline_) startDeadline_ = app().time().now + kLongestToStart + kStartMargin;
}

void BattleManager::fillWithBots() {
    while (phase_ == Phase::JoinWait && DB::instance().Skaters.size() < kRiders) progressManager->PutBot(false);
    if (phase_ == Phase::JoinWait) invoke("PrepareBattle", kPrepareDelay, [this] { PrepareBattle(); });
}

// Back to the join-wait, as the scene began, for another room. The wait goes on counting.
void BattleManager::startOver() {
    cancelAllInvokes();
    phase_ = Phase::JoinWait;
    uiBattle->ShowEntryList(false);
    cameraController->mode = CameraController::ModeCamera::SKATE;
    progressManager->uiController->ShowSkateUI(true);
}

void BattleManager::onApplicationPause(bool paused) {
    if (paused) EndBattle();
}

void BattleManager::Entry(int nmb, const std::string& dname) {
    if (DB::instance().Skaters.size() > kRiders) return;
    uiBattle->SetList(nmb + 1, dname, UIBattle::kBlank);
    uiBattle->ShowMes(tr("battle.joined", dname), kWhite);
    if (roomClient().isMasterClient()) timeManager->battleParkIn();
}

void BattleManager::LeaveToTheMaster() {
    cancelInvoke("PrepareBattle");
    cancelInvoke("StartBattle");
}

void BattleManager::endJoinWait() {
    if (phase_ != Phase::JoinWait || !roomClient().isMasterClient()) return;
    if (DB::instance().Skaters.size() < kRiders) return progressManager->PutBot(false);
    invoke("PrepareBattle", kPrepareDelay, [this] { PrepareBattle(); });
}

void BattleManager::PrepareBattle() {
    if (phase_ != Phase::JoinWait || !checkAndOut()) return;
    phase_ = Phase::Prepared;
    TellPlayers("prepareBattle");
    LogInfo("prepareBattle");
    progressManager->uiController->ShowSkateUI(false);
    PauseOwnBots();
    progressManager->skater->sound->EndWait();
    uiBattle->ShowMes(tr("battle.begins"), kWhite);
    uiBattle->LoadEntryThumbnail();
    invoke("showEntry", kEntryListDelay, [this] { showEntry(); });
}

void BattleManager::showEntry() {
    cameraController->mode = CameraController::ModeCamera::BATTLEPAUSE;
    uiBattle->ShowEntryList(true);
    if (roomClient().isMasterClient()) scheduleStart(kStartDelay);
}

void BattleManager::scheduleStart(float seconds) {
    invoke("StartBattle", seconds, [this] { StartBattle(); });
}

void BattleManager::StartBattle() {
    if (phase_ != Phase::Prepared || !checkAndOut()) return;
    phase_ = Phase::Started;
    startDeadline_.reset();
    // Over a line that stalled, the start may overtake the entry display.
    cancelInvoke("showEntry");
    TellPlayers("startBattle");
    for (Skater* bot : OwnBots()) {
        bot->skai->EndPause();
        PutAtStart(*bot);
    }
    PutAtStart(*progressManager->skater);
    progressManager->skater->sound->StartBattle();
    uiBattle->ShowEntryList(false);
    progressManager->uiController->ShowSkateUI(true);
    cameraController->mode = CameraController::ModeCamera::SKATE;

    timeManager->ActBattleGo = [this] { go(); };
    timeManager->ActOnFinish = [this] { finish(); };
    timeManager->ActEndFinish = [this] { showResults(); };
    timeManager->StartTimer();
}

bool BattleManager::checkAndOut() {
    DB& db = DB::instance();
    for (int place = static_cast<int>(db.Skaters.size()) - 1; place >= 0; --place) {
        if (db.Skaters[place]) continue;
        LogInfo(fmt::format("The empty place {} is dropped", place));
        db.RemoveSkaterAt(static_cast<std::size_t>(place));
    }
    if (!db.Skaters.empty()) return true;
    db.IsForceLeft = true;
    EndBattle();
    return false;
}

void BattleManager::go() {
    ReList();
    for (const Ref<Skater>& rider : DB::instance().Skaters) {
        if (rider) rider->score->StartAttackBattle();
    }
}

void BattleManager::finish() {
    IsFinished = true;
    progressManager->uiController->ShowSkateUI(false);
    uiBattle->RemoveList();
    PauseOwnBots();
}

void BattleManager::Bump(const std::string& mt, const std::string& mn, const std::string& ot, const std::string& on,
                         int res) {
    uiBattle->ShowBump(mt, mn, ot, on, res);
}

void BattleManager::EndBattle() {
    if (std::exchange(phase_, Phase::Leaving) == Phase::Leaving) return;
    cancelAllInvokes();
    timeManager->setEnabled(false);
    roomClient().disconnect();
    invoke("endBattle", kLeaveDelay, [this] { endBattle(); });
}

void BattleManager::endBattle() {
    progressManager->RemoveAllSkaters();
    DB::instance().gameMode = DB::GameMode::MYPARK;
    app().scene().load("SoloPark");
}

}  // namespace velmora
