#include "platform/audio/speakers.h"

#include <algorithm>
#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace velmora {
namespace {

// The game asks for low volumes, a tenth for a jump. This lifts the mix as far as the hardest landing stays under full
// scale; the device's limiter catches anything louder.
constexpr float kMasterGain = 3;

}  // namespace

struct Speakers::Output {
    ALCdevice* device;
    ALCcontext* context;

    /// Null when the device is, or cannot be used.
    static std::unique_ptr<Output> open(ALCdevice* device, const int* attributes) {
        if (!device) return nullptr;
        ALCcontext* context = alcCreateContext(device, attributes);
        if (!context) {
            alcCloseDevice(device);
            return nullptr;
        }
        alcMakeContextCurrent(context);
        alListenerf(AL_GAIN, kMasterGain);
        return std::make_unique<Output>(Output{device, context});
    }
};

Voice::Voice(Speakers& speakers, unsigned buffer, float startSeconds, bool loop)
    : speakers_(speakers), rising_(loop || startSeconds > 0) {
    speakers_.select();
    alGenSources(1, &source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source_, AL_LOOPING, loop);
    alSourcef(source_, AL_SEC_OFFSET, startSeconds);
    alSourcef(source_, AL_GAIN, 0);
    speakers_.waiting_.push_back(source_);
    if (rising_) speakers_.rising_.push_back(this);
}

Voice::~Voice() {
    std::erase(speakers_.rising_, this);
    speakers_.release(source_, rising_ ? 0 : volume_, release_);
}

void Voice::adjust(float volume, float pitch) {
    speakers_.select();
    volume_ = volume;
    if (!rising_) alSourcef(source_, AL_GAIN, volume);
    alSourcef(source_, AL_PITCH, pitch);
}

Speakers::Speakers() = default;

Speakers::~Speakers() {
    if (!output_) return;
    select();
    for (const Fading& voice : fading_) alDeleteSources(1, &voice.source);
    for (const auto& [clip, loaded] : clips_) alDeleteBuffers(1, &loaded.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(output_->context);
    alcCloseDevice(output_->device);
}

void Speakers::openDefault() {
    // Having no device is normal, and not worth the libraries' complaints.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    if (!std::filesystem::exists("/dev/snd")) setenv("ALSOFT_DRIVERS", "-alsa,-sndio,", 0);
    const int attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    output_ = Output::open(alcOpenDevice(nullptr), attributes);
}

void Speakers::openLoopback() {
    const int attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
    output_ = Output::open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

void Speakers::finishLoading() {
    for (auto& [clip, loaded] : clips_) {
        if (loaded.pending.valid()) upload(loaded);
    }
}

std::vector<float> Speakers::listen(float seconds) {
    endFrame();
    const auto frames = static_cast<std::size_t>(std::lround(seconds * kSampleRate));
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(output_->device, samples.data(), static_cast<ALCsizei>(frames));
    return samples;
}

void Speakers::preload(const std::shared_ptr<AudioClip>& clip) {
    if (output_ && !clips_.contains(clip)) clips_[clip].pending = std::async(std::launch::async, clip->synthesise);
}

std::unique_ptr<Voice> Speakers::start(const std::shared_ptr<AudioClip>& clip, float startSeconds, bool loop) {
    preload(clip);
    const auto loaded = clips_.find(clip);
    if (loaded == clips_.end() || loaded->second.buffer == 0) return nullptr;
    return std::make_unique<Voice>(*this, loaded->second.buffer, startSeconds, loop);
}

void Speakers::deliverReplies() {
    for (auto& [clip, loaded] : clips_) {
        if (loaded.pending.valid() && loaded.pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            upload(loaded);
        }
    }
}

void Speakers::endFrame() {
    if (!output_) return;
    startWaiting();
    fade();
}

void Speakers::onPause(bool paused) {
    if (output_) paused ? alcDevicePauseSOFT(output_->device) : alcDeviceResumeSOFT(output_->device);
}

void Speakers::select() const {
    if (alcGetCurrentContext() != output_->context) alcMakeContextCurrent(output_->context);
}

void Speakers::upload(Loaded& loaded) const {
    const Sound sound = loaded.pending.get();
    select();
    alGenBuffers(1, &loaded.buffer);
    alBufferData(loaded.buffer, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound.samples.data(),
                 static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)), kSampleRate);
}

std::int64_t Speakers::mixerClock() const {
    ALCint64SOFT clock = 0;
    alcGetInteger64vSOFT(output_->device, ALC_DEVICE_CLOCK_SOFT, 1, &clock);
    return clock;
}

// The voices of one frame start in the same pass of the mixer.
void Speakers::startWaiting() {
    if (waiting_.empty()) return;
    select();
    alSourcePlayv(static_cast<ALsizei>(waiting_.size()), waiting_.data());
    waiting_.clear();
    const std::int64_t now = mixerClock();
    for (Voice* voice : rising_) {
        if (voice->playedAt_ < 0) voice->playedAt_ = now;
    }
}

// A clip that starts where it need not be quiet rises from silence over the pass after its first.
void Speakers::raise(std::int64_t now) {
    std::erase_if(rising_, [now](Voice* voice) {
        if (voice->playedAt_ < 0 || voice->playedAt_ == now) return false;
        voice->rising_ = false;
        alSourcef(voice->source_, AL_GAIN, voice->volume_);
        return true;
    });
}

void Speakers::release(unsigned source, float volume, float seconds) {
    select();
    if (std::erase(waiting_, source) > 0) {
        alDeleteSources(1, &source);
        return;
    }
    const std::int64_t now = mixerClock();
    fading_.push_back({.source = source, .volume = volume, .seconds = seconds, .since = now});
    fade();
}

// The mixer glides from one gain to the next over one pass, but it cuts a voice that is stopped. So a voice that goes
// is turned down first, and stopped only once two more passes have played it silent.
void Speakers::fade() {
    constexpr int kSilentMixes = 2;
    if (rising_.empty() && fading_.empty()) return;
    select();
    const std::int64_t now = mixerClock();
    raise(now);
    std::erase_if(fading_, [now](Fading& voice) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        const float elapsed = static_cast<float>(now - voice.since) * 1e-9f;
        const float left = voice.seconds > 0 ? std::max(1 - elapsed / voice.seconds, 0.0f) : 0;
        if (left > 0) {
            alSourcef(voice.source, AL_GAIN, voice.volume * left);
        } else if (!std::exchange(voice.silenced, true)) {
            alSourcef(voice.source, AL_GAIN, 0);
            voice.lastMix = now;
        } else if (std::exchange(voice.lastMix, now) != now) {
            ++voice.mixesSilent;
        }
        if (state == AL_PLAYING && voice.mixesSilent < kSilentMixes) return false;
        alSourceStop(voice.source);
        alDeleteSources(1, &voice.source);
        return true;
    });
}

}  // namespace velmora
