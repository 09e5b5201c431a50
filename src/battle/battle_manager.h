#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "state/db.h"

namespace velmora {

class CameraController;
class ProgressManager;
class Skater;
class TimeManager;
class UIBattle;

/// One battle, from the first entry to the way home. The master client fills the room with bots and says when to
/// prepare and when to start; every client runs those steps, the ranking and the results for itself.
class BattleManager : public Component {
public:
    static constexpr int kRiders = DB::kMostRiders;

    /// A rider has joined, with its place in `DB::Skaters`.
    void Entry(int nmb, const std::string& dname);
    /// Each of these two counts once.
    void PrepareBattle();
    void StartBattle();
    /// Leaves the room, and a moment later the scene.
    void EndBattle();
    /// The own rider has entered, or the master client changed: from the first entry on, the battle must start
    /// within what an honest master takes. Past that, a player who is not master goes on to a room of its own, and a
    /// master fills its room with bots at once.
    void AwaitStart();
    /// This client was master and is no more: the new master prepares and starts the battle.
    void LeaveToTheMaster();

    /// Redraws the live ranking. Does nothing while a rider's place is still empty.
    void ReList();
    /// Places in `DB::Skaters`, best first; of two equal totals the earlier entry is the better.
    static std::vector<int> GetRankOrder();
    /// Lists the riders in their order of entry.
    void RelistBeforeBattle();
    /// Shows how a bump went: label and number of each side; `res` is above 0 when the own rider won.
    void Bump(const std::string& mt, const std::string& mn, const std::string& ot, const std::string& on, int res);

    void awake() override;
    void update() override;
    void onApplicationPause(bool paused) override;

    Ref<CameraController> cameraController;
    Ref<UIBattle> uiBattle;
    Ref<ProgressManager> progressManager;
    Ref<TimeManager> timeManager;

    bool IsFinished = false;
    /// The EX prizes for the first three places, and the one that the player won.
    std::array<int, 3> Achieves{};
    int AddEx = 0;

private:
    enum class Phase { JoinWait, Prepared, Started, Leaving };

    void endJoinWait();
    void fillWithBots();
    void startOver();
    void showEntry();
    void scheduleStart(float seconds);
    /// Drops the empty places. False when no rider is left, and the battle is over.
    bool checkAndOut();
    void go();
    void finish();
    void showResults();
    void recordPlace();
    void endBattle();

    Phase phase_ = Phase::JoinWait;
    /// Game time by which the battle must have started, set at the player's first entry.
    std::optional<double> startDeadline_;
    /// The player's place at the last ranking.
    int rankMine = kRiders;
};

}  // namespace velmora
