#include "rider/game_sound.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/application.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr float kSlowestAudibleRoll = 3;
constexpr float kLoudestGrindSpeed = 4;
constexpr float kEarliestWaitStart = 5;
constexpr float kLatestWaitStart = 100;
constexpr float kWaitVolume = 0.2f;
constexpr float kWaitFadePerFrame = 0.002f;
constexpr float kBattleMusicStart = 41.1f;

bool IsSoundOn() {
    return DB::instance().IsSound;
}

}  // namespace

void GameSound::put(std::string_view clip, float volume) {
    if (!IsSoundOn() || std::exchange(oneMute, false)) return;
    audioSe->stop();
    audioSe->setVolume(volume);
    currentClipName = clip;
    if (const auto effect = effects.find(clip); effect != effects.end()) {
        audioSe->clip = effect->second;
        audioSe->play();
    }
}

void GameSound::stop(bool isSeOnly) {
    if (!IsSoundOn()) return;
    audioSe->stop();
    if (!isSeOnly) audioSeRide->stop();
    currentClipName.clear();
}

void GameSound::SwitchRide(bool isRolling, float speed) {
    if (!IsSoundOn()) return;
    if (!isRolling || speed < kSlowestAudibleRoll) return audioSeRide->stop();
    audioSeRide->setVolume(speed * 0.01f);
    if (!audioSeRide->isPlaying()) audioSeRide->play();
}

void GameSound::switchGrind(float speed) {
    if (!IsSoundOn()) return;
    const float strength = std::min(speed, kLoudestGrindSpeed);
    audioSe->setVolume(strength * 0.1f);
    audioSe->pitch = 0.9f + 0.01f * strength;
}

void GameSound::StartWait() {
    if (!IsSoundOn()) return;
    audioBgmWait->setTime(app().random().real(kEarliestWaitStart, kLatestWaitStart));
    audioBgmWait->setVolume(0);
    audioBgmWait->play();
}

void GameSound::EndWait() {
    audioBgmWait->stop();
}

void GameSound::StartBattle() {
    if (!IsSoundOn()) return;
    audioBgmBattle->setTime(kBattleMusicStart);
    audioBgmBattle->play();
}

void GameSound::update() {
    if (!IsSoundOn() || !InBattle()) return;
    if (audioBgmWait->isPlaying() && audioBgmWait->volume() < kWaitVolume) {
        audioBgmWait->setVolume(audioBgmWait->volume() + kWaitFadePerFrame);
    }
}

}  // namespace velmora
