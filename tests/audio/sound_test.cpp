#include <gtest/gtest.h>

#include "content/sounds/sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/speakers.h"
#include "rider/game_sound.h"
#include "state/db.h"
#include "support/test_app.h"

namespace velmora {
namespace {

template <class Samples>
float Peak(const Samples& samples) {
    float peak = 0;
    for (const auto sample : samples) peak = std::max(peak, std::abs(static_cast<float>(sample)));
    return peak;
}

class SoundTest : public testing::Test {
protected:
    SoundTest() {
        RegisterEffects(game.resources());
        RegisterMusic(game.resources());
        speakers.openLoopback();
        sound = AddGameSound(game.scene().create("Attach"));
        speakers.finishLoading();
    }

    /// How loud the speakers are, once what was cut off has died away.
    float heard() {
        speakers.listen(0.03f);
        return Peak(speakers.listen(0.1f));
    }

    TestApp game;
    Speakers& speakers = game.service<Speakers>();
    Ref<GameSound> sound;
};

TEST_F(SoundTest, EveryClipHasItsLengthAndNeitherClicksNorClips) {
    std::vector<std::string> paths = {"Music/wait", "Music/battle"};
    for (const auto name : EffectNames()) paths.push_back("Sound/" + std::string(name));
    ASSERT_EQ(paths.size(), 15U);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto clip = game.resources().load<AudioClip>(path);
        const Sound made = clip->synthesise();
        EXPECT_NEAR(static_cast<double>(made.samples.size()) / made.channels / kSampleRate, clip->seconds, 0.001);
        EXPECT_GT(Peak(made.samples), 8000);
        EXPECT_LT(Peak(made.samples), 32767);
        EXPECT_EQ(made.samples.front(), 0);
        EXPECT_EQ(made.samples.back(), 0);
    }
    EXPECT_GT(sound->audioBgmWait->clip->seconds, 100);
    EXPECT_GT(sound->audioBgmBattle->clip->seconds, 41.1 + 3.4 + 60 + 3);
}

TEST_F(SoundTest, EffectsAreHeardUnlessCutSwallowedOrSwitchedOff) {
    sound->put("rail", 1);
    EXPECT_GT(heard(), 0.05f);
    sound->put("run", 0.05f);
    EXPECT_LT(heard(), 0.001f);

    sound->MuteOnetime();
    sound->put("rail", 1);
    EXPECT_LT(heard(), 0.001f);

    DB::instance().IsSound = false;
    sound->put("rail", 1);
    sound->SwitchRide(true, 20);
    EXPECT_LT(heard(), 0.001f);
}

TEST_F(SoundTest, TheWheelsRumbleWithTheSpeed) {
    sound->SwitchRide(true, 2.9f);
    EXPECT_LT(heard(), 0.001f);
    sound->SwitchRide(true, 4);
    const float slow = heard();
    EXPECT_GT(slow, 0.005f);
    sound->SwitchRide(true, 40);
    game.runFrame();
    EXPECT_GT(heard(), 4 * slow);
    sound->SwitchRide(false, 40);
    EXPECT_LT(heard(), 0.001f);
}

TEST_F(SoundTest, TheWaitingMusicFadesInAndGivesWayToTheBattles) {
    DB::instance().gameMode = DB::GameMode::BATTLE;
    sound->StartWait();
    game.runFor(3);
    EXPECT_NEAR(sound->audioBgmWait->volume(), 0.2f, 0.003f);
    sound->EndWait();
    sound->StartBattle();
    game.runFor(1);
    EXPECT_NEAR(sound->audioBgmBattle->time(), 42.1f, 0.02f);
    speakers.finishLoading();
    game.runFrame();
    EXPECT_GT(heard(), 0.05f);
}

}  // namespace
}  // namespace velmora
