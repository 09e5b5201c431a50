/*
 * Synthesises single notes of a small band out of oscillators, noise and filters. PlayNote turns
 * the pitch into a frequency, lets Voice pick the instrument and fades the edges of the result.
 * The drums have fixed lengths, while the other instruments follow the length asked for.
 * Oscillators and filters are made anew for each note, so notes share no state.
 */
#include "content/sounds/band.h"

namespace velmora::synth {
namespace {

constexpr float kRelease = 0.04f;

// Overdriven, and with the knock of the beater, so that it still hits on speakers that cannot play its depth.
Wave Kick() {
    constexpr float kDrive = 4;
    Wave wave = Thump(0.35f, 230, 50, 0.05f);
    // Only the thump is driven: a sample of 0.25 becomes tanh(1) = 0.76, while full peaks flatten
    // near 1. The knock is mixed in afterwards to stay sharp, so the sum can go past 1.
    for (float& sample : wave) sample = std::tanh(kDrive * sample);
    Mix(wave, Thump(0.1f, 1000, 300, 0.03f), 0, 1.1f);
    Mix(wave, Burst(0.03f, 3000, 0.003f), 0, 0.3f);
    return wave;
}

Wave Snare() {
    Wave wave = Burst(0.35f, 3200, 0.045f);
    Mix(wave, Thump(0.2f, 280, 185, 0.028f), 0, 0.7f);
    return wave;
}

Wave Cymbal(float halfLife) {
    Noise noise(9);
    Filter filter;
    // Seven halvings bring a sound down to 1/128, and the extra time leaves room for the fade in
    // PlayNote. A closed hat lasts 0.012 * 7 + 0.04 = 0.124 s.
    return Render(halfLife * 7 + kRelease,
                  [&](float time) { return filter.high(noise(), 7000) * Decay(time, halfLife); });
}

Wave Bass(float hertz, float seconds) {
    Oscillator body, edge;
    Filter filter(1.3f);
    return Render(seconds, [&](float time) {
        // The cutoff falls from about 1560 Hz towards 260, so the edge is heard at the pluck and
        // the sine carries the rest.
        const float growl = filter.low(edge.saw(hertz), 260 + 1300 * Decay(time, 0.06f));
        return (0.7f * body.sine(hertz) + 0.6f * growl) * Decay(time, 0.8f);
    });
}

// An electric piano: one sine bending another, less and less as the note rings.
Wave Keys(float hertz, float seconds) {
    return Render(seconds, [=](float time) {
        const float bend = 0.25f * Decay(time, 0.25f) * Sine(hertz * time);
        return Sine(hertz * time + bend) * Decay(time, 0.7f) * (1 + 0.12f * Sine(4.5f * time));
    });
}

// A power chord through an overdriven amplifier.
Wave Guitar(float hertz, float seconds) {
    Oscillator root, fifth, octave;
    Filter cabinet(1.1f), thin;
    return Render(seconds, [&](float time) {
        const float strings = root.saw(hertz) + fifth.saw(hertz * 1.5f) + 0.6f * octave.saw(hertz * 2.006f);
        // The decay acts before the distortion, so the chord holds its loudness at first and grows
        // cleaner as it fades. The octave at 2.006 is slightly off, which makes it beat slowly
        // against the root.
        return thin.high(cabinet.low(std::tanh(3.5f * strings * Decay(time, 0.35f)), 2700), 140);
    });
}

Wave Bell(float hertz, float seconds) {
    // Rings 0.4 s longer than the note is held.
    return Strike(seconds + 0.4f, {{hertz, 1, 0.3f}, {hertz * 2, 0.3f, 0.15f}, {hertz * 4, 0.14f, 0.04f}});
}

Wave Lead(float hertz, float seconds) {
    Oscillator low, high;
    Filter filter(1.2f);
    return Render(seconds, [&](float time) {
        // The vibrato sets in between 0.12 and 0.35 s, so short notes stay straight.
        const float sung = hertz * (1 + 0.006f * smoothStep(0.12f, 0.35f, time) * Sine(5.8f * time));
        return filter.low(low.saw(sung * 0.997f) + high.saw(sung * 1.003f), 2400 + 2600 * Decay(time, 0.09f)) / 2;
    });
}

Wave Voice(Instrument instrument, float hertz, float seconds) {
    switch (instrument) {
        case Instrument::Kick: return Kick();
        case Instrument::Snare: return Snare();
        case Instrument::Hat: return Cymbal(0.012f);
        case Instrument::OpenHat: return Cymbal(0.06f);
        case Instrument::Crash: return Cymbal(0.33f);
        case Instrument::Bass: return Bass(hertz, seconds);
        case Instrument::Keys: return Keys(hertz, seconds);
        case Instrument::Guitar: return Guitar(hertz, seconds);
        case Instrument::Bell: return Bell(hertz, seconds);
        case Instrument::Lead: return Lead(hertz, seconds);
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn about
    // an instrument that is not handled.
    return {};
}

}  // namespace

Wave PlayNote(Instrument instrument, int pitch, float seconds) {
    // The fade is centred on the nominal end: a note of 0.25 s is rendered for 0.27 s and fades
    // from 0.23 s on, overlapping the start of the next.
    Wave wave = Voice(instrument, Frequency(pitch), seconds + kRelease / 2);
    FadeEdges(wave, 0.002f, kRelease);
    return wave;
}

}  // namespace velmora::synth
