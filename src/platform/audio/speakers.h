#pragma once

#include <future>
#include <map>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/scene/application.h"

namespace velmora {

class Speakers;

/// One clip sounding on the device. It falls silent, without a click, when this goes.
class Voice {
public:
    Voice(Speakers& speakers, unsigned buffer, float startSeconds, bool loop);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void adjust(float volume, float pitch);

private:
    Speakers& speakers_;
    unsigned source_ = 0;
    bool started_ = false;
};

/// The audio device. Until one is opened, and on a machine that has none, the game plays on in silence.
class Speakers : public Service {
public:
    Speakers();
    ~Speakers() override;

    void openDefault();
    /// Mixes into memory instead, for `listen`.
    void openLoopback();
    /// Waits for the clips that are being synthesised.
    void finishLoading();
    /// The next `seconds` of the loopback device's output, in mono.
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

    void deliverReplies() override;
    void onPause(bool paused) override;

    void select() const;
    void upload(Loaded& loaded) const;

    std::unique_ptr<Output> output_;
    std::map<std::shared_ptr<AudioClip>, Loaded> clips_;
};

}  // namespace velmora
