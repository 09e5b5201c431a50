#include <map>
#include <tuple>

#include <nlohmann/json.hpp>

#include "content/sounds/band.h"
#include "content/sounds/loudness.h"
#include "content/sounds/sounds.h"
#include "platform/scene/resources.h"
#include "platform/storage/data_files.h"
#include "platform/text/split.h"

// A song in data/music/ is a tempo, named parts, and sections that say which parts play for how many bars. A part is
// an instrument and a row of steps that repeats: a note ("A3", a chord "A3+C4", a drum hit "x" or a soft one "o"), "-"
// to hold it, "." to rest. Bar lines "|" are for the eye. "lufs" is how loud the whole song is made, before the game
// sets its volume.

namespace velmora {
namespace {

using namespace synth;
using nlohmann::json;

constexpr int kBeatsPerBar = 4;
/// How long the last notes may ring past the end of a song.
constexpr float kRingSeconds = 3;
constexpr float kLooseSeconds = 0.004f, kLooseTouch = 0.1f;
constexpr std::uint64_t kPlayerSeed = 17;

Instrument InstrumentNamed(const std::string& name) {
    static const std::map<std::string, Instrument> kByName = {
        {"kick", Instrument::Kick},       {"snare", Instrument::Snare},   {"hat", Instrument::Hat},
        {"openHat", Instrument::OpenHat}, {"crash", Instrument::Crash},   {"bass", Instrument::Bass},
        {"keys", Instrument::Keys},       {"guitar", Instrument::Guitar}, {"bell", Instrument::Bell},
        {"lead", Instrument::Lead}};
    return kByName.at(name);
}

std::vector<std::string> Words(const std::string& text, char separator) {
    const auto pieces = Split(text, separator);
    std::vector<std::string> words(pieces.begin(), pieces.end());
    std::erase(words, "|");
    return words;
}

int PitchOf(const std::string& note) {
    if (note.size() < 2) return 0;
    const auto semitone = static_cast<int>(std::string_view("C D EF G A B").find(note[0]));
    return 12 * (note.back() - '0' + 1) + semitone + (note[1] == '#' ? 1 : 0);
}

float BarSeconds(const json& song) {
    return kBeatsPerBar * 60 / song.at("tempo").get<float>();
}

float SongSeconds(const json& song) {
    float bars = 0;
    for (const json& section : song.at("sections")) bars += section.at("bars").get<float>();
    return bars * BarSeconds(song);
}

class Recording {
public:
    explicit Recording(const json& song)
        : song_(song),
          barSeconds_(BarSeconds(song)),
          channels_(2, Wave(SampleCount(SongSeconds(song) + kRingSeconds))),
          player_(kPlayerSeed) {}

    Sound record() {
        int bar = 0;
        for (const json& section : song_.at("sections")) {
            const int bars = section.at("bars");
            for (const std::string& name : Words(section.at("play"), ' '))
                playPart(song_.at("parts").at(name), bar, bars);
            bar += bars;
        }
        // The song loops: what still rings at its end rings on over its beginning.
        const std::size_t length = SampleCount(SongSeconds(song_));
        for (Wave& channel : channels_) {
            for (std::size_t i = length; i < channel.size(); ++i) channel[i - length] += channel[i];
            channel.resize(length);
            for (float& sample : channel) sample = std::tanh(sample);
        }
        return Master(channels_, song_.at("lufs").get<float>(), loudness::Integrated);
    }

private:
    void playPart(const json& part, int firstBar, int bars) {
        const std::vector<std::string> steps = Words(part.at("steps"), ' ');
        const int stepsPerBar = part.value("stepsPerBar", 8);
        const float stepSeconds = barSeconds_ / static_cast<float>(stepsPerBar);
        const auto stepAt = [&steps](int index) -> const std::string& { return steps[index % steps.size()]; };
        for (int index = 0; index < bars * stepsPerBar; ++index) {
            if (stepAt(index) == "." || stepAt(index) == "-") continue;
            int held = 1;
            while (stepAt(index + held) == "-") ++held;
            const float onBeat = static_cast<float>(firstBar * stepsPerBar + index) * stepSeconds;
            const float start = std::max(onBeat + player_.real(-kLooseSeconds, kLooseSeconds), 0.0f);
            const float touch = player_.real(1 - kLooseTouch, 1 + kLooseTouch);
            for (const std::string& note : Words(stepAt(index), '+')) {
                place(part, sounded(part.at("instrument"), note, static_cast<float>(held) * stepSeconds), start,
                      (note == "o" ? 0.45f : 1) * touch);
            }
        }
    }

    // The echo comes back on the other side, three sixteenths later.
    void place(const json& part, const Wave& wave, float start, float accent) {
        const float level = accent * part.at("level").get<float>();
        const float pan = part.value("pan", 0.0f);
        Mix(channels_[0], wave, start, level * (1 - pan));
        Mix(channels_[1], wave, start, level * (1 + pan));
        if (const float echo = part.value("echo", 0.0f); echo > 0) {
            Mix(channels_[pan > 0 ? 0 : 1], wave, start + barSeconds_ * 3 / 16, level * echo);
            Mix(channels_[pan > 0 ? 1 : 0], wave, start + barSeconds_ * 6 / 16, level * echo * echo);
        }
    }

    const Wave& sounded(const std::string& instrument, const std::string& note, float seconds) {
        Wave& wave = notes_[{instrument, note, seconds}];
        if (wave.empty()) wave = PlayNote(InstrumentNamed(instrument), PitchOf(note), seconds);
        return wave;
    }

    const json& song_;
    float barSeconds_;
    std::vector<Wave> channels_;
    /// Plays each note a little early or late, and a little harder or softer, as a band does.
    Random player_;
    std::map<std::tuple<std::string, std::string, float>, Wave> notes_;
};

}  // namespace

void RegisterMusic(Resources& resources) {
    resources.provide<AudioClip>("Music/", [](std::string_view name) {
        const json song = json::parse(ReadDataFile("music/" + std::string(name) + ".json"));
        return std::make_shared<AudioClip>(AudioClip{SongSeconds(song), [song] { return Recording(song).record(); }});
    });
}

}  // namespace velmora
