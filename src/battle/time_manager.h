#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace velmora {

class Label;

/// The battle's two clocks: the wait for more riders, and the race with its lead-in and its finish.
class TimeManager : public Component {
public:
    /// The longest that one join-wait runs before the master client brings in a bot.
    static constexpr float kLongestJoinWait = 5;

    /// Starts the join-wait, or starts it again.
    void battleParkIn();
    /// "GO!" comes 3.4 s later, the finish 60 s after that and the end after 3 s more.
    void StartTimer();
    /// From "GO!" to the end.
    bool IsOnBattle() const;
    /// Moves the timer panel right.
    void SetWideReso(float margin);

    void update() override;

    /// Any of them may be empty. The last three run once each and in order, however long a frame is.
    Action ActBattleWait;
    Action ActBattleGo;
    Action ActOnFinish;
    Action ActEndFinish;

    Ref<GameObject> goTimer;
    Ref<Label> txLastSec;
    Ref<Label> txCountDown;

private:
    enum class Phase { Stopped, LeadIn, Go, Race, Finish };

    void runJoinWait();
    void runClock();
    void go();
    void countDownToFinish(double secondsLeft);
    void finish();
    void stop();
    void hideBigText();

    Phase phase_ = Phase::Stopped;
    double startSec = 0;
    /// When the last rider entered; empty while no join-wait runs.
    std::optional<double> battleInTime;
    float maxOneWait = kLongestJoinWait;
};

}  // namespace velmora
