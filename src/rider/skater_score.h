#pragma once

#include <string_view>

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace velmora {

class Skater;
struct TrickInfo;

/// Collects a jump's tricks, spin and flight, and turns them into points at the landing. Bots score in battles only.
class SkaterScore : public Component {
public:
    /// What a jump's landing bonus is made of.
    struct Flight {
        float spin = 0;  ///< Weighted degrees.
        float entrySpeed = 0;
        float distance = 0;
        float heightRange = 0;
    };
    /// The most that a landing after that flight multiplies the jump's points by: a smooth one.
    static float MostLandingFactor(const Flight& flight);

    void Init();

    /// Adds a trick to the jump: the player's scaled by `repeatRatio`, a bot's at `botLevel`.
    void SetTrick(const TrickInfo& trick, float repeatRatio, int botLevel);
    void SetSpin(float degrees, bool isFlip);
    /// Notes whether the landing may be a smooth one.
    void EndTrick();
    /// Multiplies the jump by its landing bonus and adds it to the sums.
    void PutScore();
    /// Forgets the jump in progress.
    void Reset();
    /// Starts the ride's trick count and score sum afresh.
    void clearRide();
    /// Keeps a tenth of the jump's score.
    void SetSurfAir();

    void StartAttackBattle();
    void EndAttack();
    void ReceivePeerScore(float total);

    void StartRecord();
    /// Ends a timed mission's record and returns it.
    int FinishRecord();

    /// Draws the score factor of a bot of that battle class; 1 for an unknown class.
    static float getRatioByBotClass(std::string_view battleClass);
    /// The highest factor that a bot of that class can draw; 1 for an unknown class.
    static float highestRatioByBotClass(std::string_view battleClass);

    /// A bot's class factor; 0 until its first trick draws it.
    float botFactor() const { return myRatio; }

    void update() override;

    float TotalScoreBattle = 0;
    int Points = 0;        ///< The ride's trick count: 1 a landing, 4 a grind.
    float SumExScore = 0;  ///< The ride's score sum.
    float CurrentScore = 0;
    float CurrentBonus = 0;
    bool IsSmooth = false;
    bool OnBattle = false;
    bool OnRecordMission = false;

private:
    bool scores() const;
    void startMeasuring();
    bool isHeadingDown() const;
    /// Three more than the landing bonus.
    static float landingSum(const Flight& flight);
    void applyLandingBonus();

    Ref<Skater> skater;
    Vec3 posCountStart;
    float highAir = 0;
    float lowAir = 0;
    float entrySpeed = 0;
    float spin = 0;
    bool onCount = false;
    int cntGrind = 0;
    float myRatio = 0;  ///< A bot's class factor; 0 until it is drawn.
    int missionRecord = 0;
};

}  // namespace velmora
