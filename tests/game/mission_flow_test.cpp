/*
 * Plays missions through the buttons a player would tap, and checks the EX, records, phases and
 * modes that follow. The fixture waits for riding before each test, so a test can open the menu at
 * once. Earlier progress is written straight into the DB by clearUpTo, before the list is opened.
 * Scores are not skated for: earnWith puts one into the rider's SkaterScore, waits for the result
 * screens and taps through them.
 */
#include <gtest/gtest.h>

#include "flow/missions/mission_manager.h"
#include "playtest/playtest.h"
#include "rider/skater.h"
#include "rider/skater_score.h"
#include "state/db.h"
#include "state/trick_info.h"

namespace velmora {
namespace {

using Phase = MissionManager::PhaseMission;

class MissionFlow : public testing::Test {
protected:
    MissionFlow() { playtest.waitForRiding(); }

    // Gives missions 0 to count - 1 their own MissionScore as the record. A count of 3 clears 0, 1
    // and 2, which makes mission 3 the next one.
    static void clearUpTo(int count) {
        DBMission& missions = DB::instance().dbMis;
        for (int id = 0; id < count; ++id) missions.SaveRecord(id, missions.GetMissionInfo(id)->MissionScore);
    }

    Phase phase() { return playtest.game().scene().findComponent<MissionManager>()->CurrentPhase; }

    void openList() { playtest.run("tap BtnMenu\n tap btnGoMission"); }

    /// Stands through the run that has just begun, is credited with about that score, and takes the EX.
    int earnWith(float score) {
        const int before = DB::instance().CurrentEx;
        playtest.run(R"(until /tappable contains "btnOllie")");
        SkaterScore& scoring = *playtest.rider().score;
        // The score is set after SetTrick and before PutScore, so that the given number is what
        // gets booked, whatever the trick itself is worth.
        scoring.SetTrick(*DB::instance().dbTrick.GetTrickInfo(DBTrick::kPlainHop), 0, 1);
        scoring.CurrentScore = score;
        scoring.PutScore();
        scoring.Reset();
        playtest.run(R"(
            expect /tappable lacks "BtnMenu"
            until /tappable contains "btnNext" 30
            tap btnNext
            tap btnAchieve
            expect /tappable lacks "btnAchieve"
            tap btnEnd)");
        return DB::instance().CurrentEx - before;
    }

    /// Closes an advertisement, should one have followed the run.
    void returnToList() {
        if (!playtest.until([this] { return playtest.canTap("btns[0]"); }, 6)) {
            // The last tappable element is taken for the one that closes it.
            playtest.tap(playtest.tappable().back());
        }
    }

    Playtest playtest;
};

TEST_F(MissionFlow, TheFirstClearPaysItsBonusOnceAndOpensTheNextMission) {
    openList();
    // The second mission can be looked at but not started while the first is not cleared.
    playtest.run(R"(
        tap btns[1]
        expect /tappable lacks "btnGoMis"
        key Escape)");
    // The first run pays 22 EX. The second scores more and pays only 2, so the bonus is not paid
    // again. The third scores 400 and must leave the best at 700.
    const struct {
        float score;
        int ex;
        int best;
    } runs[] = {{600, 22, 600}, {700, 2, 700}, {400, 1, 700}};
    for (const auto& run : runs) {
        playtest.run("tap btns[0]\n tap btnGoMis");
        EXPECT_EQ(earnWith(run.score), run.ex);
        EXPECT_NEAR(DB::instance().dbMis.Records[0], run.best, 20);
        returnToList();
    }

    // After a restart only saved progress is left, so the second mission can start only if the
    // clear was stored.
    playtest.restart();
    playtest.waitForRiding();
    openList();
    playtest.run("tap btns[1]\n tap btnGoMis\n expect /mode == \"MISSIONPARK\"");
}

TEST_F(MissionFlow, TheBackKeyLeadsHomeAndEndsTheMission) {
    openList();
    playtest.run("tap btns[0]\n tap btnGoMis");
    earnWith(0);
    playtest.run(R"(
        key Escape
        key Escape
        expect /dialog == "Return to My Park?"
        tap btnYes
        expect /mode == "MYPARK"
        expect /riders/3/bot == true)");
    // The manager and the DB each remember the mission, and both must let go of it; -1 stands for
    // no mission.
    EXPECT_EQ(phase(), Phase::NONE);
    EXPECT_EQ(DB::instance().CurrentMissionId, -1);
}

TEST_F(MissionFlow, AFreeRideBuildsItsParkAlsoWhenTheMissionIdWasLeftOver) {
    clearUpTo(3);
    // The id already equals that of the mission about to be ridden, so a park built only when the
    // id changes would be left out.
    DB::instance().CurrentMissionId = 3;
    openList();
    playtest.run("tap btns[3]\n tap btnDblFree\n expect /mode == \"MISSIONPARK\"");
    EXPECT_EQ(phase(), Phase::FREE);

    // Rides away from the start first, or resuming in place could not be told from being put back
    // at the start.
    playtest.run("wait 1\n stick push 0 1\n wait 0.8\n stick push 0 0");
    openList();
    const Vec3 place = playtest.rider().transform().position();
    playtest.run("tap btns[3]\n tap btnDblFree");
    EXPECT_LT(distance(playtest.rider().transform().position(), place), 0.5) << "it resumes in place";
}

TEST_F(MissionFlow, FailingAHardMissionWithTheStartingTricksOffersTheGachaOnce) {
    clearUpTo(6);
    openList();
    playtest.run("tap btns[6]\n tap btnGoMis");
    earnWith(0);
    // The first failure brings the offer, which btnToNo declines. After the second, the list must
    // be there without that tap.
    playtest.run("tap btnToNo\n tap btns[6]\n tap btnGoMis");
    earnWith(0);
    playtest.run(R"(expect /tappable contains "btns[6]")");
}

TEST_F(MissionFlow, FallingIntoTheSeaEndsTheRun) {
    clearUpTo(10);
    openList();
    // Element 1 of the position is the height. The script waits up to 5 seconds for the rider to
    // sink below -3, then a moment longer for the phase to change.
    playtest.run(R"(
        tap btns[10]
        tap btnGoMis
        wait 4.2
        stick push 1 0
        wait 1
        stick push 0 1
        until /rider/position/1 < -3 5
        wait 0.1)");
    EXPECT_EQ(phase(), Phase::RECORD);
}

}  // namespace
}  // namespace velmora
