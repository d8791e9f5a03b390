// Playable voices shared by the effects and the music: a subtractive synth note and a small drum kit.
// Each call mixes one sound into `out`, starting `start` seconds in; sounds past the end are cut.
#pragma once

#include "Dsp.h"

#include <cstdint>

namespace SoundSynth {

struct Timbre {
    // Waveform mix.
    double saw = 0.0;
    double square = 0.0;
    double triangle = 0.0;
    double sine = 0.0;
    // A second saw/square this many cents sharp thickens the sound; 0 turns it off.
    double detuneCents = 0.0;
    // Amplitude envelope, seconds (decay and release are time constants).
    double attack = 0.005;
    double decay = 0.2;
    double sustain = 0.6;
    double release = 0.08;
    // Low-pass filter: base cutoff plus an envelope amount that decays away.
    double cutoffHz = 2500.0;
    double cutoffEnvHz = 0.0;
    double cutoffDecay = 0.1;
    double resonance = 0.7;
    // Delayed vibrato.
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
    double vibratoDelay = 0.0;
    // Pitch slides from bendStart to bendEnd semitones over bendTime seconds.
    double bendStart = 0.0;
    double bendEnd = 0.0;
    double bendTime = 0.0;
};

void addNote(Buffer& out, int sampleRate, double start, double gate, double hz, const Timbre& timbre,
             double gain);

void addKick(Buffer& out, int sampleRate, double start, double gain);
void addSnare(Buffer& out, int sampleRate, double start, double gain, std::uint32_t seed);
void addHat(Buffer& out, int sampleRate, double start, double gain, bool open, std::uint32_t seed);
void addCrash(Buffer& out, int sampleRate, double start, double gain, std::uint32_t seed);

} // namespace SoundSynth
