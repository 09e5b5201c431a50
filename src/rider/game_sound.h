#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace velmora {

struct AudioClip;
class AudioSource;

/// A scene's sound: one effect at a time, the rolling loop and the battle's music. With sound switched off, nothing is
/// started, changed or stopped, except by `EndWait`.
class GameSound : public Component {
public:
    /// Cuts the running effect and plays the named one; a grind, at its first `switchGrind`. An unknown name only cuts.
    void put(std::string_view clip, float volume);
    void stop(bool isSeOnly);
    /// Keeps the rolling loop in step with the rider's speed.
    void SwitchRide(bool isRolling, float speed);
    /// Keeps the grind effect in step with the rider's speed. A grind effect starts at the first of these calls.
    void switchGrind(float speed);
    /// Swallows the next effect.
    void MuteOnetime() { oneMute = true; }

    void StartWait();
    void EndWait();
    void StartBattle();

    Ref<AudioSource> audioSe;
    Ref<AudioSource> audioSeRide;
    Ref<AudioSource> audioBgmWait;
    Ref<AudioSource> audioBgmBattle;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> effects;

    /// The effect last asked for; empty after `stop`.
    std::string currentClipName;

private:
    void update() override;

    bool oneMute = false;
    /// A grind effect that has been asked for, and waits for `switchGrind` to set its level before it sounds.
    bool heldGrind = false;
    float heldFor = 0;
};

}  // namespace velmora
