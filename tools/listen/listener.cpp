/*
 * Runs a game frame by frame, collects the sound it puts out and measures how loud it is.
 * `Listener` keeps everything heard in one growing buffer, and the `Heard` functions clear it at
 * the moment their measurement should begin. They share one listener, so each stops what it
 * started and plays on briefly, to keep its tail out of the next measurement.
 */
#include "listen/listener.h"

#include <algorithm>
#include <cmath>

#include "content/sounds/loudness.h"
#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/speakers.h"
#include "rider/game_sound.h"
#include "state/db.h"

namespace velmora {

Listener::Listener(Application& game) : game_(game), speakers_(game.service<Speakers>()) {
    speakers_.openLoopback();
    sound_ = &AddGameSound(game.scene().create("Attach"));
    AudioSource::preload(sound_->audioBgmWait->clip);
    AudioSource::preload(sound_->audioBgmBattle->clip);
    speakers_.finishLoading();
}

void Listener::play(float seconds, const std::function<void(float)>& each) {
    // Rounds to whole frames. Each frame is followed by exactly one frame's worth of listening,
    // which keeps the sound in step with the game.
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrameTime)); ++frame) {
        if (each) each(static_cast<float>(frame) * kFrameTime);
        game_.runFrame();
        const std::vector<float> output = speakers_.listen(kFrameTime);
        heard_.insert(heard_.end(), output.begin(), output.end());
    }
}

}  // namespace velmora

namespace velmora {

float PeakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float MomentaryOf(const std::vector<float>& stereo) {
    return loudness::Momentary(loudness::Deinterleave(stereo, 2));
}

float IntegratedOf(const std::vector<float>& stereo) {
    return loudness::Integrated(loudness::Deinterleave(stereo, 2));
}

float SmallSpeakerLoss(const std::vector<float>& wave) {
    constexpr float kSmallestHertz = 200;
    synth::Filter speaker;
    double all = 0, kept = 0;
    for (const float sample : wave) {
        const float high = speaker.high(sample, kSmallestHertz);
        all += double{sample} * sample;
        kept += double{high} * high;
    }
    // The floor avoids dividing by zero when nothing gets through the filter. A wave that keeps a
    // quarter of its power loses 6.0 dB.
    return static_cast<float>(10 * std::log10(all / std::max(kept, 1e-12)));
}

float HeardEffect(Listener& listener, std::string_view clip, float volume) {
    listener.heard().clear();
    listener.sound().put(clip, volume);
    listener.play(1.5f);
    listener.sound().stop(true);
    // This tail is recorded too, but the loudest moment is what counts, so added quiet changes
    // nothing.
    listener.play(0.2f);
    return MomentaryOf(listener.heard());
}

float HeardRolling(Listener& listener, float speed) {
    // A first second is played and thrown away, so that only steady rolling is measured.
    listener.play(1, [&](float) { listener.sound().SwitchRide(true, speed); });
    listener.heard().clear();
    listener.play(3, [&](float) { listener.sound().SwitchRide(true, speed); });
    // Measured before the wheels stop, because the fade would pull an average down.
    const float heard = IntegratedOf(listener.heard());
    listener.sound().SwitchRide(false, speed);
    listener.play(0.2f);
    return heard;
}

float HeardBattleMusic(Listener& listener) {
    listener.sound().StartBattle();
    // No frame runs between the start and this clearing, so the opening of the music is included.
    listener.heard().clear();
    listener.play(60);
    listener.sound().stop(false);
    listener.sound().audioBgmBattle->stop();
    listener.play(0.2f);
    return IntegratedOf(listener.heard());
}

float HeardWaitingMusic(Listener& listener) {
    constexpr float kFadingIn = 2;
    // The waiting music is measured in battle mode; the earlier mode is put back at the end
    // because `DB` is shared by the whole process.
    const DB::GameMode mode = std::exchange(DB::instance().gameMode, DB::GameMode::BATTLE);
    listener.sound().StartWait();
    listener.play(kFadingIn);
    listener.heard().clear();
    listener.play(60);
    listener.sound().EndWait();
    listener.play(1.2f);
    DB::instance().gameMode = mode;
    return IntegratedOf(listener.heard());
}

}  // namespace velmora
