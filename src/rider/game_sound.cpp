/*
 * Plays effects through one source, the wheels' loop through a second and music through two more.
 * `put` starts most effects at once but holds a grind, which `switchGrind` releases with its level
 * set, or `update` after a short time. `update` also fades in the waiting music that `StartWait`
 * began silently.
 */
#include "rider/game_sound.h"

#include <algorithm>
#include <cmath>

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
constexpr float kWaitFadeOutSeconds = 1;
// The wheels' loop is made at the speed of 8 m/s. Faster, it plays higher, brighter, and knocks at the joints more
// often; not in full proportion, or a sprint would squeal.
constexpr float kRollMadeAtSpeed = 8;
constexpr float kLowestRollPitch = 0.65f, kHighestRollPitch = 1.6f;
// A grind waits for the level that the next physics step gives it, unless none comes.
constexpr float kLongestGrindHold = 0.1f;

bool IsGrind(std::string_view clip) {
    return clip == "rail" || clip == "edge";
}

bool IsSoundOn() {
    return DB::instance().IsSound;
}

}  // namespace

void GameSound::put(std::string_view clip, float volume) {
    // The sound switch is tested first, so a call with sound off does not use up the one-time
    // mute. A muted call leaves the running effect and `currentClipName` as they were.
    if (!IsSoundOn() || std::exchange(oneMute, false)) return;
    audioSe->stop();
    audioSe->setVolume(volume);
    currentClipName = clip;
    // Drops a grind that is still waiting; otherwise `update` would later start whatever clip has
    // replaced it.
    heldGrind = false;
    if (const auto effect = effects.find(clip); effect != effects.end()) {
        audioSe->clip = effect->second;
        if (IsGrind(clip)) {
            heldGrind = true;
            heldFor = 0;
        } else {
            audioSe->play();
        }
    }
}

void GameSound::stop(bool isSeOnly) {
    if (!IsSoundOn()) return;
    audioSe->stop();
    heldGrind = false;
    if (!isSeOnly) audioSeRide->stop();
    currentClipName.clear();
}

void GameSound::SwitchRide(bool isRolling, float speed) {
    if (!IsSoundOn()) return;
    if (!isRolling || speed < kSlowestAudibleRoll) return audioSeRide->stop();
    audioSeRide->setVolume(speed * 0.01f);
    // The square root softens the change: 8 m/s gives pitch 1, and 18 m/s gives 1.5, not 2.25. The
    // upper limit is reached at about 20.5 m/s.
    audioSeRide->pitch = std::clamp(std::sqrt(speed / kRollMadeAtSpeed), kLowestRollPitch, kHighestRollPitch);
    if (!audioSeRide->isPlaying()) audioSeRide->play();
}

void GameSound::switchGrind(float speed) {
    if (!IsSoundOn()) return;
    const float strength = std::min(speed, kLoudestGrindSpeed);
    // Speeds above 4 add nothing: 2 gives volume 0.2 and pitch 0.92, while 4 and more give 0.4 and
    // 0.94. Both are set before a held clip starts.
    audioSe->setVolume(strength * 0.1f);
    audioSe->pitch = 0.9f + 0.01f * strength;
    if (std::exchange(heldGrind, false)) audioSe->play();
}

void GameSound::StartWait() {
    if (!IsSoundOn()) return;
    audioBgmWait->setTime(app().random().real(kEarliestWaitStart, kLatestWaitStart));
    audioBgmWait->setVolume(0);
    audioBgmWait->play();
}

void GameSound::EndWait() {
    audioBgmWait->stop(kWaitFadeOutSeconds);
}

void GameSound::StartBattle() {
    if (!IsSoundOn()) return;
    audioBgmBattle->setTime(kBattleMusicStart);
    audioBgmBattle->play();
}

void GameSound::update() {
    if (!IsSoundOn()) return;
    // `heldFor` grows only while a grind is held, because the second operand is skipped otherwise.
    if (heldGrind && (heldFor += app().time().realDelta) > kLongestGrindHold) {
        heldGrind = false;
        audioSe->play();
    }
    if (!InBattle()) return;
    if (audioBgmWait->isPlaying() && audioBgmWait->volume() < kWaitVolume) {
        // The step is per frame, so the rise from 0 to 0.2 takes about 100 frames, whatever their
        // length.
        audioBgmWait->setVolume(audioBgmWait->volume() + kWaitFadePerFrame);
    }
}

}  // namespace velmora
