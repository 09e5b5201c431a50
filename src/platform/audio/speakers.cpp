#include "platform/audio/speakers.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include <SDL.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/limiter.h"

namespace velmora {
namespace {

// The game asks for low volumes, a tenth for a jump. This lifts the mix to the loudness that players are used to; the
// limiter keeps the hardest landings, and whatever meets them, under full scale.
constexpr float kMasterGain = 6.5f;
/// About 10 ms at the usual rates: short enough that a landing is heard with the touch-down.
constexpr int kDeviceFrames = 512;

}  // namespace

// OpenAL mixes into memory, and the mix goes through our limiter on its way to the speakers, so that what a test
// listens to is what the player hears.
struct Speakers::Output {
    ALCdevice* device;
    ALCcontext* context;
    Limiter limiter;
    /// The device that plays the mix; 0 when it is only listened to.
    SDL_AudioDeviceID played = 0;

    /// Null when OpenAL cannot mix at that rate.
    static std::unique_ptr<Output> open(int sampleRate) {
        ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
        if (!device) return nullptr;
        // clang-format off
        const int attributes[] = {
            ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate,
            ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, ALC_HRTF_SOFT, ALC_FALSE, 0};
        // clang-format on
        ALCcontext* context = alcCreateContext(device, attributes);
        if (!context) {
            alcCloseDevice(device);
            return nullptr;
        }
        alcMakeContextCurrent(context);
        alListenerf(AL_GAIN, kMasterGain);
        return std::make_unique<Output>(Output{device, context, Limiter(sampleRate)});
    }

    void render(std::span<float> stereo) {
        alcRenderSamplesSOFT(device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
        limiter.process(stereo);
    }

    /// Runs on the device's own thread.
    static void play(void* speakers, Uint8* stream, int bytes) {
        Output& output = *static_cast<Speakers*>(speakers)->output_;
        output.render({reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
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
    if (output_->played != 0) {
        SDL_CloseAudioDevice(output_->played);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    select();
    for (const Fading& voice : fading_) alDeleteSources(1, &voice.source);
    for (const auto& [clip, loaded] : clips_) alDeleteBuffers(1, &loaded.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(output_->context);
    alcCloseDevice(output_->device);
}

void Speakers::openDefault() {
    // Having no device is normal, and not worth the libraries' complaints. With no sound card only a sound server can
    // play, and the card's own driver would only complain.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    if (!std::filesystem::exists("/dev/snd")) SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kDeviceFrames;
    wanted.callback = &Output::play;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    // It starts paused, and so does not play until the mix is there to be played.
    const SDL_AudioDeviceID played = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (played != 0) output_ = Output::open(got.freq);
    if (!output_) {
        if (played != 0) SDL_CloseAudioDevice(played);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    output_->played = played;
    SDL_PauseAudioDevice(played, 0);
}

void Speakers::openLoopback() {
    output_ = Output::open(kSampleRate);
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
    output_->render(samples);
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
    if (output_ && output_->played != 0) SDL_PauseAudioDevice(output_->played, paused ? 1 : 0);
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
