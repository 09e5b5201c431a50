#include <cmath>
#include <numbers>
#include <span>

#include <gtest/gtest.h>

#include "content/sounds/band.h"
#include "content/sounds/loudness.h"
#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"
#include "listen/listener.h"
#include "listen/playthrough.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/limiter.h"
#include "platform/audio/speakers.h"
#include "platform/device/device.h"
#include "rider/game_sound.h"
#include "state/db.h"
#include "support/ride.h"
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

    /// How loud the speakers are, once what was cut off has died away: over the mixer's next pass, and out of the
    /// limiter's look-ahead.
    float heard() {
        speakers.listen(0.03f);
        speakers.listen(0.01f);
        return Peak(speakers.listen(0.1f));
    }

    /// The loudest sample of `seconds` of frames, each one listened to.
    float play(float seconds) {
        float peak = 0;
        for (int frame = 0; frame < roundToInt(seconds / kFrameTime); ++frame) {
            game.runFrame();
            peak = std::max(peak, Peak(speakers.listen(kFrameTime)));
        }
        return peak;
    }

    TestApp game;
    Speakers& speakers = game.service<Speakers>();
    Ref<GameSound> sound;
};

/// The largest step from one sample to the next, within one channel.
int LargestStep(const Sound& sound, std::size_t from, std::size_t to) {
    int largest = 0;
    for (std::size_t i = from + sound.channels; i < to; ++i) {
        largest = std::max(largest, std::abs(sound.samples[i] - sound.samples[i - sound.channels]));
    }
    return largest;
}

TEST_F(SoundTest, EveryClipHasItsLengthAndNeitherClicksNorClips) {
    std::vector<std::string> paths = {"Music/wait", "Music/battle", "Sound/roll"};
    for (const auto name : EffectNames()) paths.push_back("Sound/" + std::string(name));
    ASSERT_EQ(paths.size(), 16U);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto clip = game.resources().load<AudioClip>(path);
        const Sound made = clip->synthesise();
        const std::size_t size = made.samples.size();
        EXPECT_NEAR(static_cast<double>(size) / made.channels / kSampleRate, clip->seconds, 0.001);
        EXPECT_GT(Peak(made.samples), 3000);
        EXPECT_LT(Peak(made.samples), 32767);
        if (clip == sound->audioBgmWait->clip || clip == sound->audioBgmBattle->clip ||
            clip == sound->audioSeRide->clip) {
            // A loop runs on from its end into its beginning as it runs anywhere else.
            const std::size_t nearby = 320 * made.channels;
            Sound seam{.channels = made.channels};
            seam.samples.assign(made.samples.end() - static_cast<std::ptrdiff_t>(nearby), made.samples.end());
            seam.samples.insert(seam.samples.end(), made.samples.begin(),
                                made.samples.begin() + static_cast<std::ptrdiff_t>(nearby));
            const int across = LargestStep(seam, nearby - made.channels, nearby + made.channels);
            EXPECT_LE(across, std::max(LargestStep(seam, 0, nearby), LargestStep(seam, nearby, 2 * nearby)));
        } else {
            EXPECT_EQ(made.samples.front(), 0);
            EXPECT_EQ(made.samples.back(), 0);
        }
    }
    EXPECT_EQ(sound->audioSeRide->clip->synthesise().samples.front(), 0) << "the wheels start from rest";
    EXPECT_GT(sound->audioBgmWait->clip->seconds, 100);
    EXPECT_GT(sound->audioBgmBattle->clip->seconds, 41.1 + 3.4 + 60 + 3);
}

// Laptops and phones play little under 200 Hz; what hits hardest must still hit there.
TEST_F(SoundTest, TheKickAndTheLandingsCarryOnSmallSpeakers) {
    const Sound landing = game.resources().load<AudioClip>("Sound/randing")->synthesise();
    std::vector<float> samples;
    for (const std::int16_t sample : landing.samples) samples.push_back(static_cast<float>(sample) / 32767);
    EXPECT_LT(SmallSpeakerLoss(samples), 5);
    EXPECT_LT(SmallSpeakerLoss(synth::PlayNote(synth::Instrument::Kick, 0, 0.3f)), 8);
}

// Fourteen seconds of one drone would tire the ear: the rider's pressure swells and sinks, and the rail has joins.
TEST_F(SoundTest, ALongGrindLivesOnAfterItsFirstSeconds) {
    for (const char* name : {"Sound/rail", "Sound/edge"}) {
        SCOPED_TRACE(name);
        const Sound made = game.resources().load<AudioClip>(name)->synthesise();
        loudness::Channel samples;
        for (const std::int16_t sample : made.samples) samples.push_back(static_cast<float>(sample) / 32767);
        const std::vector<float> readings = loudness::Windows({samples}, 0.4f);
        const auto [quietest, loudest] = std::ranges::minmax(std::span(readings).subspan(20, 100));
        EXPECT_GT(loudest - quietest, 4);
    }
}

// A second pass of the waiting music's verses is played by the same band, not copied.
TEST_F(SoundTest, TheWaitingMusicNeverRepeatsItselfExactly) {
    constexpr float kBarSeconds = 2.5f;
    const Sound made = sound->audioBgmWait->clip->synthesise();
    const auto at = [&](float seconds) { return static_cast<std::size_t>(seconds * kSampleRate) * made.channels; };
    double difference = 0, power = 0;
    for (std::size_t i = 0; i < at(16 * kBarSeconds); ++i) {
        const double first = made.samples[at(4 * kBarSeconds) + i], second = made.samples[at(24 * kBarSeconds) + i];
        difference += (first - second) * (first - second);
        power += first * first;
    }
    EXPECT_GT(difference, 0.1 * power);
}

TEST_F(SoundTest, EffectsAreHeardUnlessCutSwallowedOrSwitchedOff) {
    sound->put("fallover", 1);
    EXPECT_GT(heard(), 0.05f);
    sound->put("run", 0.05f);
    EXPECT_LT(heard(), 0.001f);

    sound->MuteOnetime();
    sound->put("fallover", 1);
    EXPECT_LT(heard(), 0.001f);

    DB::instance().IsSound = false;
    sound->put("fallover", 1);
    sound->SwitchRide(true, 20);
    EXPECT_LT(heard(), 0.001f);
}

// The loudest that the rules can ask for at once: the hardest landing over the fastest wheels and both songs.
TEST_F(SoundTest, EverythingAtOnceStaysUnderFullScale) {
    DB::instance().gameMode = DB::GameMode::BATTLE;
    sound->StartWait();
    sound->StartBattle();
    game.runFor(2);
    speakers.finishLoading();
    sound->SwitchRide(true, 100);
    sound->put("randing", 1);
    const float peak = play(0.6f);
    EXPECT_GT(peak, 0.8f * Limiter::kCeiling);
    EXPECT_LE(peak, Limiter::kCeiling);
}

// The rules ask for a grind at full volume and turn it down at the next physics step.
TEST_F(SoundTest, AGrindFirstSoundsAtTheLevelOfItsSpeed) {
    const auto grindAt = [&](float speed) {
        sound->put("rail", 1);
        game.runFrame();
        const float before = Peak(speakers.listen(kFrameTime));
        sound->switchGrind(speed);
        game.runFrame();
        const float peak = Peak(speakers.listen(0.2f));
        sound->stop(true);
        game.runFrame();
        speakers.listen(0.2f);
        EXPECT_LT(before, 0.001f);
        return peak;
    };
    const float slow = grindAt(1);
    EXPECT_GT(slow, 0.005f);
    EXPECT_LT(slow, 0.35f * grindAt(4));

    sound->put("rail", 1);
    game.runFor(0.2f);
    EXPECT_GT(heard(), 0.05f) << "a grind that the rider's step does not shape, as in the trick preview, still sounds";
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

struct Rolling {
    float knocksPerSecond;
    /// The share of the power above 2 kHz.
    float brightness;
};

Rolling HearRolling(Speakers& speakers, Application& game, GameSound& sound, float speed) {
    constexpr std::size_t kWindow = kSampleRate / 200;
    std::vector<float> heard;
    for (int frame = 0; frame < 240; ++frame) {
        sound.SwitchRide(true, speed);
        game.runFrame();
        const auto channels = loudness::Deinterleave(speakers.listen(kFrameTime), 2);
        heard.insert(heard.end(), channels.front().begin(), channels.front().end());
    }
    heard.erase(heard.begin(), heard.begin() + kSampleRate / 2);
    std::vector<float> windows;
    for (std::size_t at = 0; at + kWindow <= heard.size(); at += kWindow) {
        float power = 0;
        for (std::size_t i = at; i < at + kWindow; ++i) power += heard[i] * heard[i];
        windows.push_back(std::sqrt(power / kWindow));
    }
    std::vector<float> sorted = windows;
    std::ranges::sort(sorted);
    const float noise = sorted[sorted.size() / 2];
    int knocks = 0;
    for (std::size_t i = 1; i < windows.size(); ++i) knocks += windows[i] > 3 * noise && windows[i - 1] <= 3 * noise;
    synth::Filter treble;
    double high = 0, all = 0;
    for (const float sample : heard) {
        const float above = treble.high(sample, 2000);
        high += above * above;
        all += sample * sample;
    }
    return {static_cast<float>(knocks) * kSampleRate / static_cast<float>(heard.size()),
            static_cast<float>(high / all)};
}

// A knock of each wheel at each joint of the slabs: 3 m apart, so a good two a second at 6 m/s.
TEST_F(SoundTest, TheWheelsKnockAtTheJointsMoreOftenAndBrighterTheFasterTheyRoll) {
    const Rolling slow = HearRolling(speakers, game, *sound, 6);
    const Rolling fast = HearRolling(speakers, game, *sound, 18);
    EXPECT_GT(slow.knocksPerSecond, 3);
    EXPECT_GT(fast.knocksPerSecond, 1.3f * slow.knocksPerSecond);
    EXPECT_GT(fast.brightness, 1.3f * slow.brightness);
}

TEST_F(SoundTest, TheWaitingMusicFadesInAndOutAndGivesWayToTheBattles) {
    DB::instance().gameMode = DB::GameMode::BATTLE;
    sound->StartWait();
    game.runFor(3);
    EXPECT_NEAR(sound->audioBgmWait->volume(), 0.2f, 0.003f);
    speakers.finishLoading();
    play(0.5f);
    const float playing = play(0.5f);
    sound->EndWait();
    EXPECT_FALSE(sound->audioBgmWait->isPlaying());
    play(0.1f);
    EXPECT_GT(play(0.2f), 0.3f * playing) << "still fading out";
    play(0.75f);
    EXPECT_LT(heard(), 0.001f);

    sound->StartBattle();
    game.runFor(1);
    EXPECT_NEAR(sound->audioBgmBattle->time(), 42.1f, 0.02f);
    speakers.finishLoading();
    game.runFrame();
    EXPECT_GT(heard(), 0.02f);
}

// A steady low tone in place of every clip shows each start and stop: a cut, wherever it falls, jumps by a good part of
// the tone's height, while the tone itself moves by less than 1% of it from one sample to the next.
TEST(Voices, NeitherStartNorStopWithAJump) {
    constexpr float kHertz = 50, kHeight = 0.5f;
    TestApp game;
    RegisterEffects(game.resources());
    RegisterMusic(game.resources());
    Speakers& speakers = game.service<Speakers>();
    speakers.openLoopback();
    GameSound& sound = AddGameSound(game.scene().create("Attach"));
    // A one-shot starts from silence, as every effect does; the loops and the music start at the top of a wave.
    const auto tone = [](float startCycles) {
        return std::make_shared<AudioClip>(AudioClip{
            60, [startCycles] {
                Sound made;
                for (int i = 0; i < 60 * kSampleRate; ++i) {
                    const float cycles = startCycles + kHertz * static_cast<float>(i) / kSampleRate;
                    made.samples.push_back(
                        static_cast<std::int16_t>(32767 * kHeight * std::sin(2 * std::numbers::pi_v<float> * cycles)));
                }
                return made;
            }});
    };
    const auto fromSilence = tone(0), fromTop = tone(0.25f);
    for (auto& [name, clip] : sound.effects) clip = fromSilence;
    for (AudioSource* source : {&*sound.audioSeRide, &*sound.audioBgmWait, &*sound.audioBgmBattle}) {
        source->clip = fromTop;
    }
    AudioSource::preload(fromSilence);
    AudioSource::preload(fromTop);
    speakers.finishLoading();
    DB::instance().gameMode = DB::GameMode::BATTLE;

    const struct {
        const char* what;
        std::function<void()> call;
    } steps[] = {
        {"an effect starts", [&] { sound.put("ollie", 1); }},
        {"an effect cuts the last", [&] { sound.put("randing", 0.6f); }},
        {"the effect stops", [&] { sound.stop(true); }},
        {"the wheels start", [&] { sound.SwitchRide(true, 40); }},
        {"the wheels stop at a wall", [&] { sound.SwitchRide(true, 0); }},
        {"the wheels start again", [&] { sound.SwitchRide(true, 30); }},
        {"the wheels stop in the air", [&] { sound.SwitchRide(false, 30); }},
        {"a grind starts", [&] { sound.put("rail", 1), sound.switchGrind(4); }},
        {"a grind ends", [&] { sound.put("railto", 0.01f); }},
        {"the waiting music starts", [&] { sound.StartWait(); }},
        {"the waiting music ends", [&] { sound.EndWait(); }},
        {"the battle music starts", [&] { sound.StartBattle(); }},
        {"everything stops", [&] { sound.stop(false), sound.audioBgmBattle->stop(); }},
    };
    float largest = 0;
    std::vector<float> heard(2);  // what came before each step, from silence on
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const std::size_t before = heard.size() - 2;
        step.call();
        for (int frame = 0; frame < 40; ++frame) {
            game.runFrame();
            const std::vector<float> output = speakers.listen(kFrameTime);
            heard.insert(heard.end(), output.begin(), output.end());
        }
        const std::vector<float> around(heard.begin() + static_cast<std::ptrdiff_t>(before), heard.end());
        const float height = Peak(around) + 1e-6f;
        float jump = 0;
        for (std::size_t i = 2; i < around.size(); i += 2) jump = std::max(jump, std::abs(around[i] - around[i - 2]));
        EXPECT_GT(height, 0.02f);
        EXPECT_LT(jump, 0.02f * height);
        largest = std::max(largest, jump / height);
    }
    RecordProperty("largest_jump", std::to_string(largest));
}

// The game puts a rider back after a fall and at the park's entry, and lets it drop: that landing is not the player's,
// and makes no sound. A landing from a jump keeps its sound.
TEST(PutBack, OnlyALandingFromAJumpSounds) {
    using State = SkaterState::State;
    Ride ride(std::vector<Jib>{});
    const GameSound& sound = *ride.rider().sound;
    const auto landing = [&](const std::function<void()>& leave) {
        ride.place({0, 0, 50}, 0, 10);
        ride.rider().sound->stop(true);
        leave();
        const bool landed = ride.until([&] { return ride.riderState() == State::RANDING; }, 10);
        return landed ? sound.currentClipName : "no landing";
    };
    EXPECT_EQ(landing([&] { ride.ollie(); }), "randing");
    EXPECT_EQ(landing([&] { ride.ollie({0, 0.9f}); }), "fallover") << "half a flip falls; its sound is the last";
    EXPECT_EQ(landing([&] { ride.tap("btnReturn"); }), "");
    EXPECT_EQ(landing([&] { ride.ollie(); }), "randing");
    EXPECT_EQ(landing([&] { ride.tap("btnReturn"), ride.ollie(); }), "randing") << "a jump in the drop is the player's";
}

TEST(Loudness, ReadsAsBroadcastMetersDo) {
    const auto tone = [](float hertz, float height, float seconds) {
        loudness::Channel samples(static_cast<std::size_t>(seconds * kSampleRate));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = height * std::sin(2 * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / kSampleRate);
        }
        return samples;
    };
    EXPECT_NEAR(loudness::Integrated({tone(997, 1, 5)}), -3.01f, 0.05f);
    EXPECT_NEAR(loudness::Integrated({tone(997, 0.1f, 5), tone(997, 0.1f, 5)}), -20.0f, 0.05f);
    EXPECT_LT(loudness::Integrated({tone(20, 1, 5)}), -13);

    loudness::Channel gaps = tone(997, 0.1f, 4);
    gaps.resize(gaps.size() * 3);
    // Of the 40 blocks that hold the tone, the last three hold it in part: 38.5 blocks' worth.
    EXPECT_NEAR(loudness::Integrated({gaps}), -23.01f + 10 * std::log10(38.5f / 40), 0.02f) << "silence does not count";
    EXPECT_NEAR(loudness::Momentary({gaps}), -23.01f, 0.05f);
}

// What the player hears, through the loopback device: as loud as players are used to from games, with the landings
// well above the music and a battle not much louder than a ride.
TEST(Mix, IsAsLoudAsGamesAreAndItsEffectsStandAboveTheMusic) {
    {
        TestApp game;
        RegisterEffects(game.resources());
        RegisterMusic(game.resources());
        Listener listener(game);
        const float music = HeardBattleMusic(listener);
        const float ollie = HeardEffect(listener, "ollie", 0.1f);
        const float landing = HeardEffect(listener, "randing", 0.5f);
        EXPECT_GE(landing, music + 6);
        EXPECT_NEAR(HeardWaitingMusic(listener), music, 2) << "the two songs are the same background";
        EXPECT_GE(ollie, music);
        EXPECT_GE(ollie, landing - 6);
        EXPECT_LT(HeardEffect(listener, "randing", 0.8f), HeardEffect(listener, "randing", 1))
            << "still harder, louder";
        EXPECT_LT(HeardRolling(listener, 4), HeardRolling(listener, 10));
    }
    Playthrough ride;
    RideOwnPark(ride, 7);
    EXPECT_GT(ride.heard().size(), 60U * 2 * kSampleRate);
    const float rideLoudness = IntegratedOf(ride.heard());
    EXPECT_NEAR(rideLoudness, -23, 1.5f);
    EXPECT_LE(PeakOf(ride.heard()), Limiter::kCeiling);
    Playthrough battle(
        {.prepare = [](Application& game) { game.service<Device>().isReachable = [] { return false; }; }});
    PlayBattle(battle);
    ASSERT_GT(battle.battleMusicStart(), 0U);
    const std::vector<float> fromStart(battle.heard().begin() + static_cast<std::ptrdiff_t>(battle.battleMusicStart()),
                                       battle.heard().end());
    EXPECT_GT(fromStart.size(), 60U * 2 * kSampleRate);
    EXPECT_NEAR(IntegratedOf(fromStart), rideLoudness, 4);
    EXPECT_LE(PeakOf(fromStart), Limiter::kCeiling);
}

}  // namespace
}  // namespace velmora
