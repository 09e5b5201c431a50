#include "listen/listener.h"

#include <cmath>

#include "content/sounds/loudness.h"
#include "content/sounds/sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/speakers.h"
#include "rider/game_sound.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr float kOllieVolume = 0.1f;
constexpr float kGrindVolume = 1;
constexpr float kGrindEndVolume = 0.01f;
constexpr float kFallVolume = 0.5f;
constexpr float kBrakeVolume = 0.1f;

float LandingVolume(float verticalSpeed) {
    return verticalSpeed / -20 + 0.1f;
}

/// Rolling, at a speed that goes from `from` to `to` over `seconds`.
void Roll(Listener& listener, float from, float to, float seconds) {
    listener.play(seconds, [&](float time) { listener.sound().SwitchRide(true, std::lerp(from, to, time / seconds)); });
}

void Jump(Listener& listener, float airSeconds, float verticalSpeed) {
    listener.sound().put("ollie", kOllieVolume);
    listener.play(airSeconds, [&](float) { listener.sound().SwitchRide(false, 1); });
    listener.sound().put("randing", LandingVolume(verticalSpeed));
}

void Grind(Listener& listener, float from, float to, float seconds) {
    listener.sound().put("ollie", kOllieVolume);
    listener.play(0.35f, [&](float) { listener.sound().SwitchRide(false, 1); });
    listener.sound().put("rail", kGrindVolume);
    listener.play(seconds, [&](float time) {
        listener.sound().SwitchRide(false, 1);
        listener.sound().switchGrind(std::lerp(from, to, time / seconds));
    });
    listener.sound().put("railto", kGrindEndVolume);
    listener.play(0.3f, [&](float) { listener.sound().SwitchRide(false, 1); });
    listener.sound().put("randing", LandingVolume(-5));
}

}  // namespace

Listener::Listener(Application& game) : game_(game), speakers_(game.service<Speakers>()) {
    speakers_.openLoopback();
    sound_ = &AddGameSound(game.scene().create("Attach"));
    AudioSource::preload(sound_->audioBgmWait->clip);
    AudioSource::preload(sound_->audioBgmBattle->clip);
    speakers_.finishLoading();
}

void Listener::play(float seconds, const std::function<void(float)>& each) {
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrameTime)); ++frame) {
        if (each) each(static_cast<float>(frame) * kFrameTime);
        game_.runFrame();
        const std::vector<float> output = speakers_.listen(kFrameTime);
        heard_.insert(heard_.end(), output.begin(), output.end());
    }
}

float Listener::seconds() const {
    return static_cast<float>(heard_.size()) / 2 / kSampleRate;
}

void Ride(Listener& listener) {
    Roll(listener, 0, 10, 4);
    Roll(listener, 10, 10, 2);
    Jump(listener, 0.6f, -8);
    Roll(listener, 10, 13, 2.5f);
    Grind(listener, 13, 11, 3);
    Roll(listener, 11, 9, 2.5f);
    Jump(listener, 0.5f, -7);
    Roll(listener, 9, 9, 2);
    listener.sound().put("brake", kBrakeVolume);
    Roll(listener, 9, 2, 1.5f);
    Roll(listener, 0, 8, 2);
    listener.sound().SwitchRide(true, 0);
    listener.sound().stop(false);
    listener.sound().put("fallover", kFallVolume);
    listener.play(2);
}

float Battle(Listener& listener, float rideSeconds) {
    constexpr float kWaitSeconds = 8, kPreparationSeconds = 7, kCountdownSeconds = 3.4f;
    DB::instance().gameMode = DB::GameMode::BATTLE;
    listener.sound().StartWait();
    Roll(listener, 0, 9, 3);
    Jump(listener, 0.5f, -6);
    Roll(listener, 9, 0, kWaitSeconds - 3.5f);
    listener.sound().EndWait();
    listener.play(kPreparationSeconds);
    const float start = listener.seconds();
    listener.sound().StartBattle();
    listener.play(kCountdownSeconds);
    while (listener.seconds() - start - kCountdownSeconds < rideSeconds) Ride(listener);
    listener.sound().stop(false);
    listener.play(1);
    return start;
}

}  // namespace velmora

namespace velmora {

float MomentaryOf(const std::vector<float>& stereo) {
    return loudness::Momentary(loudness::Deinterleave(stereo, 2));
}

float IntegratedOf(const std::vector<float>& stereo) {
    return loudness::Integrated(loudness::Deinterleave(stereo, 2));
}

float HeardEffect(Listener& listener, std::string_view clip, float volume) {
    listener.heard().clear();
    listener.sound().put(clip, volume);
    listener.play(1.5f);
    listener.sound().stop(true);
    listener.play(0.2f);
    return MomentaryOf(listener.heard());
}

float HeardRolling(Listener& listener, float speed) {
    listener.play(1, [&](float) { listener.sound().SwitchRide(true, speed); });
    listener.heard().clear();
    listener.play(3, [&](float) { listener.sound().SwitchRide(true, speed); });
    const float heard = IntegratedOf(listener.heard());
    listener.sound().SwitchRide(false, speed);
    listener.play(0.2f);
    return heard;
}

float HeardBattleMusic(Listener& listener) {
    listener.sound().StartBattle();
    listener.heard().clear();
    listener.play(60);
    listener.sound().stop(false);
    listener.sound().audioBgmBattle->stop();
    listener.play(0.2f);
    return IntegratedOf(listener.heard());
}

}  // namespace velmora
