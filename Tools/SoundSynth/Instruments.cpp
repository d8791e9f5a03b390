// Playable voices shared by the effects and the music; see Instruments.h.
#include "Instruments.h"

#include <algorithm>
#include <cmath>

namespace SoundSynth {

namespace {

// Calls sample(t) for each output sample of a sound lasting `length` seconds and mixes it in.
template <typename SampleFn>
void mixIn(Buffer& out, int sampleRate, double start, double length, SampleFn&& sample) {
    // Positions are signed so that a negative start can be handled: the loop skips samples before
    // the buffer and stops at its end.
    const auto first = static_cast<std::ptrdiff_t>(std::lround(start * sampleRate));
    const auto count = static_cast<std::ptrdiff_t>(length * sampleRate);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const std::ptrdiff_t at = first + i;
        // A skipped sample does not call the generator, so its phases and filters begin at the
        // first audible sample although t has already advanced.
        if (at < 0) continue;
        if (at >= static_cast<std::ptrdiff_t>(out.size())) break;
        out[static_cast<std::size_t>(at)] += sample(static_cast<double>(i) / sampleRate);
    }
}

} // namespace

void addNote(Buffer& out, int sampleRate, double start, double gate, double hz, const Timbre& timbre,
             double gain) {
    const double length = gate + 7.0 * timbre.release;
    const double detune = std::pow(2.0, timbre.detuneCents / 1200.0);
    const bool hasDetune = timbre.detuneCents != 0.0;
    double phase = 0.0;
    double phase2 = 0.25; // offset so the pair does not start in step
    SvFilter filter;
    mixIn(out, sampleRate, start, length, [&](double t) {
        double semis = timbre.bendEnd;
        if (timbre.bendTime > 0.0 && t < timbre.bendTime)
            semis = timbre.bendStart + (timbre.bendEnd - timbre.bendStart) * (t / timbre.bendTime);
        if (timbre.vibratoHz > 0.0 && t > timbre.vibratoDelay) {
            const double depth =
                std::min(1.0, (t - timbre.vibratoDelay) / 0.15) * timbre.vibratoCents / 100.0;
            semis += depth * std::sin(TwoPi * timbre.vibratoHz * (t - timbre.vibratoDelay));
        }
        const double f = hz * std::pow(2.0, semis / 12.0);
        const double dt = f / sampleRate;
        const double dt2 = dt * detune;

        double v = timbre.sine * sineOsc(phase) + timbre.triangle * triangleOsc(phase) +
                   timbre.saw * sawOsc(phase, dt) + timbre.square * squareOsc(phase, dt);
        if (hasDetune) {
            v += timbre.saw * sawOsc(phase2, dt2) + timbre.square * squareOsc(phase2, dt2);
            v *= 0.7;
        }
        phase = std::fmod(phase + dt, 1.0);
        phase2 = std::fmod(phase2 + dt2, 1.0);

        filter.set(timbre.cutoffHz + timbre.cutoffEnvHz * std::exp(-t / timbre.cutoffDecay), timbre.resonance,
                   sampleRate);
        const float env = adsrEnvelope(t, gate, timbre.attack, timbre.decay, timbre.sustain, timbre.release);
        return static_cast<float>(filter.process(static_cast<float>(v)).low * env * gain);
    });
}

void addKick(Buffer& out, int sampleRate, double start, double gain) {
    double phase = 0.0;
    mixIn(out, sampleRate, start, 0.45, [&](double t) {
        // A fast downward pitch sweep gives the punch, the low tail gives the body.
        const double f = 48.0 + 120.0 * std::exp(-t / 0.025);
        phase += f / sampleRate;
        const double body = std::sin(TwoPi * phase) * percEnvelope(t, 0.001, 0.16);
        return static_cast<float>(body * gain);
    });
}

void addSnare(Buffer& out, int sampleRate, double start, double gain, std::uint32_t seed) {
    Noise noise(seed);
    SvFilter filter;
    filter.set(2600.0, 0.6, sampleRate);
    double phase = 0.0;
    mixIn(out, sampleRate, start, 0.3, [&](double t) {
        phase += (185.0 + 40.0 * std::exp(-t / 0.01)) / sampleRate;
        const double tone = std::sin(TwoPi * phase) * percEnvelope(t, 0.001, 0.045);
        const double rattle = filter.process(noise.next()).band * percEnvelope(t, 0.001, 0.07);
        return static_cast<float>((0.6 * tone + 1.3 * rattle) * gain);
    });
}

void addHat(Buffer& out, int sampleRate, double start, double gain, bool open, std::uint32_t seed) {
    Noise noise(seed);
    SvFilter filter;
    filter.set(7500.0, 0.7, sampleRate);
    // Decay also sets the length, seven time constants: 0.63 s for an open hat and 0.126 s for a
    // closed one. A later hat does not cut off an open one.
    const double decay = open ? 0.09 : 0.018;
    mixIn(out, sampleRate, start, decay * 7.0, [&](double t) {
        return static_cast<float>(filter.process(noise.next()).high * percEnvelope(t, 0.0008, decay) * gain);
    });
}

void addCrash(Buffer& out, int sampleRate, double start, double gain, std::uint32_t seed) {
    Noise noise(seed);
    SvFilter filter;
    filter.set(5000.0, 0.5, sampleRate);
    SvFilter soften;
    soften.set(11000.0, 0.6, sampleRate);
    mixIn(out, sampleRate, start, 3.0, [&](double t) {
        const float bright = filter.process(noise.next()).high;
        // The low-pass runs on the high-passed noise, leaving mainly the region between 5 and 11
        // kHz.
        return static_cast<float>(soften.process(bright).low * percEnvelope(t, 0.002, 0.5) * gain);
    });
}

} // namespace SoundSynth
