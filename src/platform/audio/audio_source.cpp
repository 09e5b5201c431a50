/*
 * Advances the play position by real time and has a voice from `Speakers` sound alongside it,
 * asking again on each update until there is one.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/speakers.h"

namespace velmora {

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

void AudioSource::preload(const std::shared_ptr<AudioClip>& clip) {
    app().service<Speakers>().preload(clip);
}

void AudioSource::play() {
    // Only a restart resets the position, so one set while stopped is kept.
    if (playing_) stop();
    playing_ = clip != nullptr;
    sound();
}

void AudioSource::stop(float releaseSeconds) {
    playing_ = false;
    time_ = 0;
    // The voice's destructor reads the release, so it is set first.
    if (voice_) voice_->setRelease(releaseSeconds);
    voice_.reset();
}

void AudioSource::setTime(float seconds) {
    time_ = seconds;
    voice_.reset();
    sound();
}

void AudioSource::setVolume(float volume) {
    volume_ = clamp01(volume);
}

void AudioSource::update() {
    if (!playing_) return;
    time_ += app().time().realDelta * pitch;
    if (time_ >= clip->seconds && !loop) return stop();
    // A loop wraps: 2.5 seconds into a 2-second clip becomes 0.5.
    time_ = std::fmod(time_, clip->seconds);
    sound();
}

// A clip that was not ready at first joins in where it would be by now.
void AudioSource::sound() {
    if (playing_ && !voice_) voice_ = app().service<Speakers>().start(clip, time_, loop);
    if (voice_) voice_->adjust(volume_, pitch);
}

}  // namespace velmora
