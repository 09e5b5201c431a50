#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace velmora {

class Voice;

/// Plays one clip at a time. It keeps its own play position, so that it behaves the same with no audio device.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// Has the clip synthesised ahead of its first use.
    static void preload(const std::shared_ptr<AudioClip>& clip);

    /// Starts `clip`, from the position last set while stopped, or else from the beginning.
    void play();
    /// Its voice falls silent over `releaseSeconds`, or at once (but never with a click).
    void stop(float releaseSeconds = 0);
    bool isPlaying() const { return playing_; }

    /// The play position in seconds.
    float time() const { return time_; }
    void setTime(float seconds);
    float volume() const { return volume_; }
    /// Clamped to 0..1.
    void setVolume(float volume);

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float pitch = 1;

private:
    void update() override;
    void onDisable() override { stop(); }

    void sound();

    bool playing_ = false;
    float time_ = 0;
    float volume_ = 1;
    std::unique_ptr<Voice> voice_;
};

}  // namespace velmora
