// Writes what the game sounds like as WAV files, to be listened to or looked at, and prints how loud each part is:
//
//     velmora-listen DIR
//
// DIR/clips gets one file for each clip as it is synthesised. DIR gets ride-cruising.wav and ride.wav (a minute round
// the starter park, with no jump and with seven) and battle.wav (a battle from its start to its results), played
// through the real game's input and heard as the player hears them, each with its loudness over time in a .tsv file.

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

/// As a rider jumps who rides for the ride, now and then.
constexpr float kJumpsPerMinute = 7;

// Lowest byte first, as WAV wants it: 0x1234 in two bytes is written as 34 12. Bytes above the
// given count are dropped.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int channels) {
    std::ofstream out(path, std::ios::binary);
    // `samples` holds all channels interleaved, so its size already counts each of them.
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out << "RIFF";
    // What follows this field: 4 bytes for the WAVE tag, 24 for the format chunk, 8 for the header
    // of the data chunk, then the samples. 100 samples make 200 bytes and a value of 236.
    Put(out, 36 + bytes, 4);
    out << "WAVEfmt ";
    // The format chunk in its fixed order: its length, 1 for plain PCM, channels, sample rate,
    // bytes per second, bytes per frame and bits per sample.
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, channels, 2);
    Put(out, kSampleRate, 4);
    Put(out, kSampleRate * channels * 2, 4);
    Put(out, channels * 2, 2);
    Put(out, 16, 2);
    out << "data";
    Put(out, bytes, 4);
    // Going through the unsigned type of the same width keeps the bits of negative samples: -1 is
    // written as ff ff.
    for (const std::int16_t sample : samples) Put(out, static_cast<std::uint16_t>(sample), 2);
}

void WriteWav(const std::filesystem::path& path, const std::vector<float>& stereo) {
    std::vector<std::int16_t> samples;
    // Clamped before scaling, so that a mix over full scale flattens at the limit instead of
    // wrapping round: 1.2 becomes 32767 and 0.5 becomes 16384.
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
        // Only the part after the slash names the file, so a clip under Sound and one under Music
        // must not share a name.
        WriteWav(dir / "clips" / (path.substr(path.find('/') + 1) + ".wav"), sound.samples, sound.channels);
        std::vector<float> samples;
        float peak = 0;
        for (const std::int16_t sample : sound.samples) {
            // The same scale as in `WriteWav`, so the measured levels match the written files.
            samples.push_back(static_cast<float>(sample) / 32767);
            peak = std::max(peak, std::abs(samples.back()));
        }
        const auto channels = loudness::Deinterleave(samples, sound.channels);
        std::printf("%-14s %9.1f %9.1f %9.2f %9.1f\n", path.c_str(), loudness::Momentary(channels),
                    loudness::Integrated(channels), peak, SmallSpeakerLoss(channels.front()));
    }
    // The width of 39 spans the four number columns of 9 and the three spaces between them, which
    // puts the figure under the last heading.
    std::printf("%-14s %39.1f\n", "kick", SmallSpeakerLoss(synth::PlayNote(synth::Instrument::Kick, 0, 0.3f)));
}

void PrintMix(Application& game) {
    Listener listener(game);
    std::printf("\nas heard, in LUFS\n");
    // Kept in a variable because the landings below are compared with it.
    const float music = HeardBattleMusic(listener);
    std::printf("waiting music     %6.1f\n", HeardWaitingMusic(listener));
    std::printf("battle music      %6.1f\n", music);
    const float ollie = HeardEffect(listener, "ollie", 0.1f);
    std::printf("ollie             %6.1f\n", ollie);
    for (const float volume : {0.35f, 0.5f, 0.8f, 1.0f}) {
        // Levels are logarithmic, so subtracting gives the ratio in dB. With music at -20, an
        // ollie at -25 and a landing at -17, the line shows +3.0 over the music and -8.0 for the
        // ollie.
        const float landing = HeardEffect(listener, "randing", volume);
        std::printf("landing at %.2f   %6.1f   %+5.1f over the music, the ollie %+5.1f\n", volume, landing,
                    landing - music, ollie - landing);
    }
    std::printf("rail at 0.4       %6.1f\n", HeardEffect(listener, "rail", 0.4f));
    std::printf("fall              %6.1f\n", HeardEffect(listener, "fallover", 0.5f));
    for (const float speed : {4.0f, 10.0f, 20.0f})
        std::printf("wheels at %4.1f    %6.1f\n", speed, HeardRolling(listener, speed));
}

// The loudness over time, every 100 ms: the last 400 ms and the last 3 s, as a meter shows them.
void WriteLoudness(const std::filesystem::path& path, const std::vector<float>& momentary,
                   const std::vector<float>& shortTerm) {
    std::ofstream out(path);
    out << "seconds\tmomentary\tshort-term\n";
    // Both lists end at the same moment, but shorter windows fit in earlier, so the first
    // momentary values have no partner and are skipped. Ten seconds give 97 momentary and 71
    // short-term values, an offset of 26.
    const std::size_t offset = momentary.size() - shortTerm.size();
    for (std::size_t i = 0; i < shortTerm.size(); ++i) {
        // The first 3 s window ends at 3.0 s, hence the 30 tenths. It has to change together with
        // the window length in `WriteMix`.
        out << static_cast<float>(i + 30) / 10 << '\t' << momentary[i + offset] << '\t' << shortTerm[i] << '\n';
    }
}

void WriteMix(const std::filesystem::path& dir, const std::string& name, const std::vector<float>& stereo) {
    WriteWav(dir / (name + ".wav"), stereo);
    const auto channels = loudness::Deinterleave(stereo, 2);
    // The recording must be long enough for at least one 3 s window, as the maximum taken below
    // needs a list that is not empty.
    const std::vector<float> shortTerm = loudness::Windows(channels, 3);
    WriteLoudness(dir / (name + ".tsv"), loudness::Windows(channels, 0.4f), shortTerm);
    // The last column is the peak in dB against full scale: a peak of 0.5 prints as -6.0.
    std::printf("%-28s %9.1f %9.1f %9.1f\n", name.c_str(), IntegratedOf(stereo), std::ranges::max(shortTerm),
                20 * std::log10(PeakOf(stereo)));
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
    // Creates DIR itself along the way. This has to come first, since opening an output file does
    // not create its folder.
    std::filesystem::create_directories(dir / "clips");
    // Declared before any game that keeps its data here, so it is destroyed after them.
    const TempDir data;
    const auto make = [&data] {
        auto game = std::make_unique<Application>(
            ApplicationOptions{.dataDir = data.path(), .virtualClock = kVirtualClockStart});
        game->log().setEnabled(false);
        RegisterEffects(game->resources());
        RegisterMusic(game->resources());
        return game;
    };
    // The game made here lives until the end of the statement, so it is gone before the next one
    // is built.
    WriteClips(*make(), dir);
    PrintMix(*make());
    std::printf("\n%-28s %9s %9s %9s\n", "played through the game", "integr.", "loudest", "peak");
    {
        // The braces end each playthrough before the next begins.
        Playthrough cruise;
        RideOwnPark(cruise, 0);
        WriteMix(dir, "ride-cruising", cruise.heard());
    }
    {
        Playthrough ride;
        RideOwnPark(ride, kJumpsPerMinute);
        WriteMix(dir, "ride", ride.heard());
    }
    // The device reports itself unreachable during this battle, set up through `prepare` before
    // play starts.
    Playthrough battle(
        {.prepare = [](Application& game) { game.service<Device>().isReachable = [] { return false; }; }});
    PlayBattle(battle);
    // `battleMusicStart` counts samples, not seconds or stereo pairs, so it serves directly as an
    // offset. Everything before the music is cut away.
    const std::vector<float> fromStart(battle.heard().begin() + static_cast<std::ptrdiff_t>(battle.battleMusicStart()),
                                       battle.heard().end());
    WriteMix(dir, "battle", fromStart);
    return 0;
}
