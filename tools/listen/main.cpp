// Writes what the game sounds like as WAV files, to be listened to or looked at, and prints how loud each part is:
//
//     velmora-listen DIR
//
// DIR/clips gets one file for each clip as it is synthesised. DIR gets ride.wav (a ride round the starter park) and
// battle.wav (a battle from the menu to its results), both played through the real game's input and heard as the
// player hears them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "content/sounds/band.h"
#include "content/sounds/loudness.h"
#include "content/sounds/sounds.h"
#include "listen/listener.h"
#include "listen/playthrough.h"
#include "platform/audio/audio_clip.h"
#include "platform/device/device.h"
#include "platform/scene/resources.h"
#include "playtest/temp_dir.h"
#include "playtest/virtual_clock.h"

namespace velmora {
namespace {

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int channels) {
    std::ofstream out(path, std::ios::binary);
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out << "RIFF";
    Put(out, 36 + bytes, 4);
    out << "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, channels, 2);
    Put(out, kSampleRate, 4);
    Put(out, kSampleRate * channels * 2, 4);
    Put(out, channels * 2, 2);
    Put(out, 16, 2);
    out << "data";
    Put(out, bytes, 4);
    for (const std::int16_t sample : samples) Put(out, static_cast<std::uint16_t>(sample), 2);
}

void WriteWav(const std::filesystem::path& path, const std::vector<float>& stereo) {
    std::vector<std::int16_t> samples;
    for (const float sample : stereo)
        samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767)));
    WriteWav(path, samples, 2);
}

void WriteClips(Application& game, const std::filesystem::path& dir) {
    std::vector<std::string> paths = {"Sound/roll", "Music/wait", "Music/battle"};
    for (const std::string_view name : EffectNames()) paths.push_back("Sound/" + std::string(name));
    std::printf("%-14s %9s %9s %9s %9s\n", "clip", "momentary", "integr.", "peak", "<200 Hz");
    for (const std::string& path : paths) {
        const Sound sound = game.resources().load<AudioClip>(path)->synthesise();
        WriteWav(dir / "clips" / (path.substr(path.find('/') + 1) + ".wav"), sound.samples, sound.channels);
        std::vector<float> samples;
        float peak = 0;
        for (const std::int16_t sample : sound.samples) {
            samples.push_back(static_cast<float>(sample) / 32767);
            peak = std::max(peak, std::abs(samples.back()));
        }
        const auto channels = loudness::Deinterleave(samples, sound.channels);
        std::printf("%-14s %9.1f %9.1f %9.2f %9.1f\n", path.c_str(), loudness::Momentary(channels),
                    loudness::Integrated(channels), peak, SmallSpeakerLoss(channels.front()));
    }
    std::printf("%-14s %39.1f\n", "kick", SmallSpeakerLoss(synth::PlayNote(synth::Instrument::Kick, 0, 0.3f)));
}

void PrintMix(Application& game) {
    Listener listener(game);
    std::printf("\nas heard, in LUFS\n");
    std::printf("battle music      %6.1f\n", HeardBattleMusic(listener));
    std::printf("ollie             %6.1f\n", HeardEffect(listener, "ollie", 0.1f));
    for (const float volume : {0.35f, 0.5f, 0.8f}) {
        std::printf("landing at %.2f   %6.1f\n", volume, HeardEffect(listener, "randing", volume));
    }
    std::printf("rail at 0.4       %6.1f\n", HeardEffect(listener, "rail", 0.4f));
    std::printf("fall              %6.1f\n", HeardEffect(listener, "fallover", 0.5f));
    for (const float speed : {4.0f, 10.0f, 20.0f})
        std::printf("wheels at %4.1f    %6.1f\n", speed, HeardRolling(listener, speed));
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    using namespace velmora;
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-listen DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir / "clips");
    const TempDir data;
    const auto make = [&data] {
        auto game = std::make_unique<Application>(
            ApplicationOptions{.dataDir = data.path(), .virtualClock = kVirtualClockStart});
        game->log().setEnabled(false);
        RegisterEffects(game->resources());
        RegisterMusic(game->resources());
        return game;
    };
    WriteClips(*make(), dir);
    PrintMix(*make());
    {
        Playthrough ride;
        RideOwnPark(ride);
        WriteWav(dir / "ride.wav", ride.heard());
        std::printf("\nride round the own park  %6.1f\n", IntegratedOf(ride.heard()));
    }
    Playthrough battle(
        {.prepare = [](Application& game) { game.service<Device>().isReachable = [] { return false; }; }});
    PlayBattle(battle);
    WriteWav(dir / "battle.wav", battle.heard());
    const std::vector<float> fromStart(battle.heard().begin() + static_cast<std::ptrdiff_t>(battle.battleMusicStart()),
                                       battle.heard().end());
    std::printf("battle from its start    %6.1f\n", IntegratedOf(fromStart));
    return 0;
}
