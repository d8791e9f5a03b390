// Interface and game-event one-shots: short, soft-edged and bright without being shrill.
#include "Instruments.h"
#include "Sounds.h"

#include <cmath>

namespace SoundSynth {

namespace {

// Sets the length of the finished sound; the fraction of a sample is dropped, so 0.05 s at 48000
// Hz is 2400 samples.
Buffer silence(int sampleRate, double seconds) {
    return Buffer(static_cast<std::size_t>(seconds * sampleRate), 0.0f);
}

} // namespace

Buffer makeClick(int sampleRate) {
    Buffer out = silence(sampleRate, 0.05);
    Noise noise(0x5EED0010u);
    SvFilter tick;
    tick.set(3500.0, 1.2, sampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double tone = std::sin(TwoPi * 1650.0 * t) * percEnvelope(t, 0.0006, 0.007);
        // The noise decays in 2.5 ms against the tone's 7 ms, so it marks only the onset.
        const double snap = tick.process(noise.next()).band * percEnvelope(t, 0.0003, 0.0025);
        out[i] = static_cast<float>(0.7 * tone + 0.6 * snap);
    }
    return out;
}

Buffer makeButtonPress(int sampleRate) {
    Buffer out = silence(sampleRate, 0.18);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // A rising "bloop": the pitch springs up from 500 Hz to 800 Hz in the first 40 ms.
        const double f = 800.0 - 300.0 * std::exp(-t / 0.015);
        // The phase is summed sample by sample because f changes; sin(TwoPi * f * t) would also
        // turn the change in f into extra pitch. The fixed 170 Hz part below can use t directly.
        phase += f / sampleRate;
        const double tone = std::sin(TwoPi * phase) + 0.25 * std::sin(2.0 * TwoPi * phase);
        const double thock = std::sin(TwoPi * 170.0 * t) * percEnvelope(t, 0.001, 0.015);
        out[i] = static_cast<float>(tone * percEnvelope(t, 0.002, 0.04) * 0.8 + 0.4 * thock);
    }
    return out;
}

Buffer makeCoin(int sampleRate) {
    Buffer out = silence(sampleRate, 0.5);
    Timbre chip;
    chip.square = 0.6;
    chip.sine = 0.6;
    chip.attack = 0.002;
    chip.decay = 0.12;
    // With no sustain each note dies away while its gate is still open.
    chip.sustain = 0.0;
    chip.release = 0.03;
    chip.cutoffHz = 4200.0;
    addNote(out, sampleRate, 0.0, 0.07, midiToHz(83), chip, 0.6); // B5
    // Changed between the two calls, so only the second note gets the longer decay. It starts at
    // 0.07 s, exactly when the first note's gate closes.
    chip.decay = 0.16;
    addNote(out, sampleRate, 0.07, 0.35, midiToHz(88), chip, 0.7); // E6
    return out;
}

Buffer makeWhoosh(int sampleRate) {
    constexpr double length = 0.7;
    Buffer out = silence(sampleRate, length);
    Noise noise(0x5EED0011u);
    SvFilter sweep;
    SvFilter air;
    air.set(700.0, 0.6, sampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double x = t / length;
        // The band rises and falls on a log scale, like air rushing past; the level peaks just after.
        const double cutoff = 300.0 * std::pow(9.0, std::sin(std::numbers::pi * std::pow(x, 0.8)));
        sweep.set(cutoff, 1.3, sampleRate);
        // One noise sample feeds both filters, so band and body are parts of the same noise and
        // not two separate sources.
        const float n = noise.next();
        const double band = sweep.process(n).band;
        const double body = air.process(n).low;
        const double env = std::pow(std::sin(std::numbers::pi * std::pow(x, 0.7)), 2.0);
        out[i] = static_cast<float>((band + 0.5 * body) * env);
    }
    return out;
}

Buffer makeLose(int sampleRate) {
    Buffer out = silence(sampleRate, 1.6);
    Timbre horn;
    horn.square = 0.5;
    horn.triangle = 0.8;
    horn.attack = 0.015;
    horn.decay = 0.3;
    horn.sustain = 0.7;
    horn.release = 0.05;
    horn.cutoffHz = 1400.0;
    horn.cutoffEnvHz = 800.0;
    horn.cutoffDecay = 0.08;
    horn.bendStart = 0.0;
    horn.bendEnd = -0.6;
    horn.bendTime = 0.25;
    // "Wah, wah, wah, waaah": four falling notes, the last one long, sagging and wobbling.
    const double notes[] = {67, 66, 65};
    // Starts 0.28 s apart with gates of 0.22 s leave 0.06 s for each release before the next note.
    for (int i = 0; i < 3; ++i)
        addNote(out, sampleRate, 0.28 * i, 0.22, midiToHz(notes[i]), horn, 0.6);
    // The settings from here on shape only the last note, which sags further and more slowly. Its
    // start at 0.84 s is 3 * 0.28, the next step of the same rhythm.
    horn.release = 0.12;
    horn.bendEnd = -1.5;
    horn.bendTime = 0.6;
    horn.vibratoHz = 5.5;
    horn.vibratoCents = 35.0;
    horn.vibratoDelay = 0.12;
    addNote(out, sampleRate, 0.84, 0.55, midiToHz(64), horn, 0.6);
    return out;
}

Buffer makeFinishFanfare(int sampleRate) {
    Buffer out = silence(sampleRate, 2.4);
    Timbre brass;
    brass.saw = 0.8;
    brass.square = 0.2;
    brass.detuneCents = 7.0;
    brass.attack = 0.02;
    brass.decay = 0.25;
    brass.sustain = 0.75;
    brass.release = 0.07;
    brass.cutoffHz = 1500.0;
    brass.cutoffEnvHz = 2200.0;
    brass.cutoffDecay = 0.12;
    brass.vibratoHz = 5.0;
    brass.vibratoCents = 12.0;
    brass.vibratoDelay = 0.25;

    // Pick-up run G4 C5 E5 G5, a bounce back to E5, then a held C major chord with C6 on top.
    struct Hit {
        double start, gate, note;
    };
    // The short notes come 0.13 s apart with 0.1 s gates, which keeps them detached; the 79 is
    // held about twice as long.
    const Hit run[] = {{0.0, 0.1, 67}, {0.13, 0.1, 72}, {0.26, 0.1, 76}, {0.39, 0.22, 79}, {0.64, 0.1, 76}};
    for (const Hit& h : run)
        addNote(out, sampleRate, h.start, h.gate, midiToHz(h.note), brass, 0.5);
    brass.release = 0.2;
    // C4, E4, G4, C5 and G5 sound together, so each gets 0.32 where the single notes of the run
    // get 0.5.
    for (double note : {60.0, 64.0, 67.0, 72.0, 79.0})
        addNote(out, sampleRate, 0.78, 1.0, midiToHz(note), brass, 0.32);
    Timbre bass;
    bass.triangle = 1.0;
    bass.sine = 0.5;
    bass.sustain = 0.8;
    bass.release = 0.2;
    bass.cutoffHz = 800.0;
    // C3, an octave below the chord's lowest note. Chord, bass, second kick and crash share the
    // start of 0.78 s and have to be moved together; the gates close at 1.78 s, leaving 0.62 s of
    // buffer for the tails.
    addNote(out, sampleRate, 0.78, 1.0, midiToHz(48), bass, 0.45);
    addKick(out, sampleRate, 0.0, 0.4);
    addKick(out, sampleRate, 0.78, 0.7);
    addCrash(out, sampleRate, 0.78, 0.25, 0x5EED0012u);
    return out;
}

} // namespace SoundSynth
