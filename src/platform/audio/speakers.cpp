#include "platform/audio/speakers.h"

#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace velmora {
namespace {

// The game asks for low volumes, a tenth for a jump; the device's limiter catches what this lifts too far.
constexpr float kMasterGain = 2.2f;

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

Voice::Voice(Speakers& speakers, unsigned buffer, float startSeconds, bool loop) : speakers_(speakers) {
    speakers_.select();
    alGenSources(1, &source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source_, AL_LOOPING, loop);
    alSourcef(source_, AL_SEC_OFFSET, startSeconds);
}

Voice::~Voice() {
    speakers_.select();
    alSourceStop(source_);
    alDeleteSources(1, &source_);
}

void Voice::adjust(float volume, float pitch) {
    speakers_.select();
    alSourcef(source_, AL_GAIN, volume);
    alSourcef(source_, AL_PITCH, pitch);
    if (!std::exchange(started_, true)) alSourcePlay(source_);
}

Speakers::Speakers() = default;

Speakers::~Speakers() {
    if (!output_) return;
    select();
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
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
    output_ = Output::open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

void Speakers::finishLoading() {
    for (auto& [clip, loaded] : clips_) {
        if (loaded.pending.valid()) upload(loaded);
    }
}

std::vector<float> Speakers::listen(float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kSampleRate));
    alcRenderSamplesSOFT(output_->device, samples.data(), static_cast<ALCsizei>(samples.size()));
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

}  // namespace velmora
