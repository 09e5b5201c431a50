#include "content/sounds/loudness.h"
#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"
#include "platform/scene/resources.h"

namespace velmora {
namespace {

using namespace synth;

constexpr float kRollSeconds = 3;

/// The hollow knock of an aluminium deck.
Wave Clack() {
    Wave wave = Strike(0.25f, {{410, 0.7f, 0.022f}, {930, 0.6f, 0.018f}, {1720, 0.4f, 0.014f}, {3150, 0.2f, 0.02f}});
    Mix(wave, Burst(0.08f, 2400, 0.006f), 0, 0.9f);
    return wave;
}

const std::vector<Mode>& RailModes() {
    static const std::vector<Mode> kModes = {
        {523, 0.6f, 0.16f}, {1440, 1, 0.12f}, {2290, 0.7f, 0.09f}, {2825, 0.5f, 0.07f}, {4670, 0.3f, 0.04f}};
    return kModes;
}

/// Noise that swells and sinks at random, as anything does that is dragged over a surface.
Wave Scrape(float seconds, float hertz, float resonance, float chatterHertz) {
    Noise noise(static_cast<std::uint64_t>(hertz));
    Filter tone(resonance);
    Filter chatter;
    const float chatterGain = 70 / std::sqrt(chatterHertz);
    return Render(seconds, [&](float) {
        const float pressure = 1 + chatterGain * chatter.low(noise(), chatterHertz);
        return tone.band(noise(), hertz) * pressure * std::sqrt(resonance);
    });
}

// The tail snaps on the ground and the deck springs up: short, so it is pressed dense to be heard at its low volume.
Wave Ollie(float seconds) {
    constexpr float kDrive = 2.5f;
    Wave wave = Thump(seconds, 260, 120, 0.03f);
    Mix(wave, Clack(), 0, 0.8f);
    Mix(wave, Burst(0.12f, 1800, 0.025f), 0, 0.5f);
    Mix(wave, Clack(), 0.045f, 0.35f);
    for (float& sample : wave) sample = std::tanh(kDrive * sample);
    return wave;
}

// The rear wheel comes down first, the front one a moment later. The thud is driven hard, so that its overtones carry
// it on speakers too small for its depth.
Wave Landing(float seconds) {
    constexpr float kDrive = 3;
    Wave wave = Thump(seconds, 200, 60, 0.05f);
    for (float& sample : wave) sample = 0.5f * std::tanh(kDrive * sample);
    Mix(wave, Thump(0.12f, 480, 260, 0.03f), 0, 0.6f);
    Mix(wave, Clack(), 0, 0.8f);
    Mix(wave, Clack(), 0.06f, 0.6f);
    Mix(wave, Burst(0.3f, 500, 0.05f), 0.01f, 0.6f);
    Mix(wave, Burst(0.15f, 1300, 0.03f), 0.06f, 0.4f);
    for (float& sample : wave) sample = std::tanh(sample);
    return wave;
}

Wave Brake(float seconds) {
    Wave wave = Scrape(seconds, 1500, 1.5f, 60);
    Oscillator squeal;
    Mix(wave, Render(seconds, [&](float t) { return squeal.sine(1900 - 500 * t + 40 * Sine(27 * t)); }), 0, 0.1f);
    FadeEdges(wave, 0.03f, seconds * 0.7f);
    return wave;
}

/// A long grind is never even: the pressure swells and sinks slowly, and the rider goes over joins and bumps.
void Enliven(Wave& wave, const Wave& bump, std::uint64_t seed) {
    constexpr float kSwellHertz = 0.6f, kSwellDepth = 0.2f;
    Noise noise(seed);
    Filter slow;
    Wave swell = Render(static_cast<float>(wave.size()) * kTick, [&](float) { return slow.low(noise(), kSwellHertz); });
    double power = 1e-12;
    for (const float value : swell) power += double{value} * value;
    const auto spread = static_cast<float>(std::sqrt(power / static_cast<double>(swell.size())));
    for (std::size_t i = 0; i < wave.size() && i < swell.size(); ++i) {
        wave[i] *= std::max(1 + kSwellDepth * swell[i] / spread, 0.5f);
    }
    Random random(seed);
    for (float at = random.real(0.6f, 1.4f); at < static_cast<float>(wave.size()) * kTick;
         at += random.real(0.5f, 1.6f)) {
        Mix(wave, bump, at, random.real(0.25f, 0.6f));
    }
}

Wave RailGrind(float seconds) {
    Wave wave = Scrape(seconds, 3400, 0.8f, 90);
    for (const Mode& mode : RailModes()) Mix(wave, Scrape(seconds, mode.hertz, 70, 14), 0, mode.level);
    Enliven(wave, Strike(0.5f, RailModes()), 23);
    Mix(wave, Strike(0.8f, RailModes()), 0, 0.7f);
    FadeEdges(wave, 0.002f, 1);
    return wave;
}

Wave RailPing(float seconds) {
    Wave wave = Strike(seconds, RailModes());
    Mix(wave, Clack(), 0, 1.2f);
    return wave;
}

Wave LedgeGrind(float seconds) {
    Wave wave = Scrape(seconds, 850, 1, 120);
    Mix(wave, Scrape(seconds, 2300, 2, 200), 0, 0.45f);
    Mix(wave, Scrape(seconds, 190, 2, 30), 0, 1.2f);
    Enliven(wave, Clack(), 29);
    Mix(wave, Clack(), 0, 0.9f);
    FadeEdges(wave, 0.002f, 1);
    return wave;
}

Wave Slide(float seconds) {
    Wave wave = Scrape(seconds, 1100, 3, 45);
    FadeEdges(wave, 0.04f, seconds * 0.6f);
    return wave;
}

// The body lands, then the scooter clatters away.
Wave Fall(float seconds) {
    Wave wave = Thump(seconds, 130, 45, 0.09f);
    Mix(wave, Burst(0.6f, 380, 0.09f), 0, 1);
    float level = 0.6f;
    for (const float bounce : {0.07f, 0.29f, 0.45f, 0.57f, 0.66f, 0.72f}) {
        Mix(wave, Clack(), bounce, level);
        Mix(wave, Strike(0.6f, RailModes()), bounce, level * 0.1f);
        level *= 0.68f;
    }
    return wave;
}

Wave Tick(float seconds) {
    return Strike(seconds, {{2640, 1, 0.015f}, {3960, 0.4f, 0.01f}});
}

Wave Whoosh(float seconds) {
    Noise noise(3);
    Filter filter(2.5f);
    Wave wave = Render(seconds, [&](float time) { return filter.band(noise(), lerp(500, 4200, time / seconds)); });
    FadeEdges(wave, seconds * 0.45f, seconds * 0.55f);
    return wave;
}

Wave Coin(float seconds) {
    Wave wave = Strike(seconds, {{1568, 0.8f, 0.04f}, {3136, 0.2f, 0.03f}});
    Mix(wave, Strike(seconds, {{2349, 1, 0.09f}, {4698, 0.25f, 0.05f}}), 0.07f, 1);
    return wave;
}

Wave Splash(float seconds) {
    Wave wave = Thump(seconds, 240, 70, 0.07f);
    Mix(wave, Burst(seconds, 1300, 0.16f), 0, 1.1f);
    Mix(wave, Burst(seconds, 4800, 0.22f), 0.05f, 0.35f);
    Random random(5);
    for (int bubble = 0; bubble < 26; ++bubble) {
        const float hertz = random.real(350, 1100);
        const float when = random.real(0.1f, 1);
        Mix(wave, Thump(0.15f, hertz, hertz * 1.7f, 0.02f), when, 0.3f * (1.1f - when));
    }
    return wave;
}

// Hard wheels on concrete, with a knock of each wheel at every joint of the slabs: 3 m apart, at the 8 m/s at which the
// game plays it at its own pitch. The knocks stand well above the noise, or they would not be heard as knocks.
Wave Roll(float seconds) {
    constexpr float kOverlap = 0.25f, kJointSeconds = 0.375f, kWheelBase = 0.075f;
    Wave wave = Scrape(seconds + kOverlap, 170, 1.2f, 25);
    Mix(wave, Scrape(seconds + kOverlap, 520, 2, 70), 0, 0.45f);
    Mix(wave, Scrape(seconds + kOverlap, 2100, 4, 18), 0, 0.07f);
    Random random(11);
    for (float joint = 0.3f; joint < seconds + kOverlap; joint += kJointSeconds) {
        float strength = random.real(0.8f, 1.1f);
        for (const float wheel : {0.0f, kWheelBase}) {
            Mix(wave, Thump(0.1f, 300, 140, 0.012f), joint + wheel, 0.9f * strength);
            Mix(wave, Burst(0.03f, 1500, 0.004f), joint + wheel, 0.5f * strength);
            strength *= 0.85f;
        }
    }
    MakeLoop(wave, kOverlap);
    StartOnZero(wave);
    return wave;
}

struct Effect {
    std::string_view name;
    Wave (*render)(float seconds);
    float seconds;
    /// How loud it is at the volume of 1, for its part in the mix: the game's volumes follow the rules, not the ear.
    float lufs;
    Measure measure = loudness::Momentary;
};

// The two grinds play once, so they are longer than any rail takes.
constexpr Effect kEffects[] = {
    {"ollie", Ollie, 0.3f, -12},   {"randing", Landing, 0.5f, -22},
    {"brake", Brake, 0.8f, -15},   {"rail", RailGrind, 14, -26, loudness::Integrated},
    {"railto", RailPing, 1, -27},  {"edge", LedgeGrind, 14, -26, loudness::Integrated},
    {"slide", Slide, 0.9f, -20},   {"noslide", Slide, 0.2f, -20},
    {"fallover", Fall, 1.3f, -21}, {"seChi", Tick, 0.15f, -22},
    {"seShu", Whoosh, 0.35f, -22}, {"seCoin", Coin, 0.7f, -22},
    {"splash", Splash, 1.5f, -15},
};

constexpr float kRollLufs = -21;

Sound Synthesise(const Effect& effect) {
    Wave wave = effect.render(effect.seconds);
    FadeEdges(wave, 0.001f, 0.05f);
    return Master({wave}, effect.lufs, effect.measure);
}

}  // namespace

void RegisterEffects(Resources& resources) {
    for (const Effect& effect : kEffects) {
        resources.add("Sound/" + std::string(effect.name),
                      AudioClip{effect.seconds, [&effect] { return Synthesise(effect); }});
    }
    resources.add("Sound/roll", AudioClip{kRollSeconds, [] {
                                              return Master({Roll(kRollSeconds)}, kRollLufs, loudness::Integrated);
                                          }});
}

std::vector<std::string_view> EffectNames() {
    std::vector<std::string_view> names;
    for (const Effect& effect : kEffects) names.push_back(effect.name);
    return names;
}

}  // namespace velmora
