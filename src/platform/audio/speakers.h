#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/application.h"

namespace velmora {

class Speakers;

/// One clip sounding on the device. It starts at the end of the frame, at the volume and pitch that the frame left it,
/// and it falls silent, without a click, when this goes. A one-shot from its beginning starts at once, as its clip
/// starts from silence; a loop, or a clip joined in its middle, rises from silence over a pass of the mixer.
class Voice {
public:
    Voice(Speakers& speakers, unsigned buffer, float startSeconds, bool loop);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void adjust(float volume, float pitch);
    /// How long it takes to fall silent when it goes; never less than one pass of the mixer.
    void setRelease(float seconds) { release_ = seconds; }

private:
    friend class Speakers;

    Speakers& speakers_;
    unsigned source_ = 0;
    float volume_ = 0;
    float release_ = 0;
    bool rising_;
    /// The mixer's clock when it was started; negative before.
    std::int64_t playedAt_ = -1;
};

/// The audio device. Until one is opened, and on a machine that has none, the game plays on in silence. Everything that
/// it plays goes through a limiter on the master.
class Speakers : public Service {
public:
    Speakers();
    ~Speakers() override;

    /// Plays on the system's default output, through SDL's driver for it (`SDL_AUDIODRIVER` chooses another).
    void openDefault();
    /// Mixes into memory instead, for `listen`.
    void openLoopback();
    /// Waits for the clips that are being synthesised.
    void finishLoading();
    /// The next `seconds` of what the loopback device plays, as interleaved stereo, limited as the speakers would play
    /// it. Voices started since the last frame start first.
    std::vector<float> listen(float seconds);

    void preload(const std::shared_ptr<AudioClip>& clip);
    /// Null with no device, and while the clip is still being synthesised.
    std::unique_ptr<Voice> start(const std::shared_ptr<AudioClip>& clip, float startSeconds, bool loop);

private:
    friend class Voice;

    struct Output;

    struct Loaded {
        std::future<Sound> pending;
        unsigned buffer = 0;
    };

    /// A voice that has gone and is being faded out before its source is freed.
    struct Fading {
        unsigned source;
        float volume;
        float seconds;
        std::int64_t since;
        bool silenced = false;
        std::int64_t lastMix = 0;
        int mixesSilent = 0;
    };

    void deliverReplies() override;
    void endFrame() override;
    void onPause(bool paused) override;

    void select() const;
    void upload(Loaded& loaded) const;
    /// The mixer's clock in nanoseconds; it only moves when the mixer has played more.
    std::int64_t mixerClock() const;
    void release(unsigned source, float volume, float seconds);
    void startWaiting();
    void raise(std::int64_t now);
    void fade();

    std::unique_ptr<Output> output_;
    std::map<std::shared_ptr<AudioClip>, Loaded> clips_;
    std::vector<unsigned> waiting_;
    std::vector<Voice*> rising_;
    std::vector<Fading> fading_;
};

}  // namespace velmora
