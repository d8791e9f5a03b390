// Building blocks of the sound synthesiser: noise, oscillators, filters, envelopes and buffer tools.
#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace SoundSynth {

using Buffer = std::vector<float>;

constexpr double TwoPi = 2.0 * std::numbers::pi;

// White noise from xorshift32: a fixed seed gives the same sound on every run and machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed);
    float next();    // uniform in [-1, 1]
    float uniform(); // uniform in [0, 1)

private:
    std::uint32_t state_;
};

double midiToHz(double note);

// Oscillators take the phase in cycles [0, 1). The saw and square are band-limited (polyBLEP)
// with dt = frequency / sample rate, so high notes do not alias into a harsh buzz.
float sineOsc(double phase);
float triangleOsc(double phase);
float sawOsc(double phase, double dt);
float squareOsc(double phase, double dt);

// State-variable filter (trapezoidal form): stays stable when the cutoff moves every sample.
class SvFilter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };
    void set(double cutoffHz, double q, double sampleRate);
    Output process(float x);

private:
    float a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
    float ic1_ = 0, ic2_ = 0;
};

// Attack rises linearly, then decays exponentially with time constant `decay` seconds.
float percEnvelope(double t, double attack, double decay);
// Attack-decay-sustain while the gate (gateLength seconds) is held, then an exponential release.
float adsrEnvelope(double t, double gateLength, double attack, double decay, double sustain, double release);

float softClip(float x);
// Scales so the loudest sample sits at peakDb decibels below full scale.
void normalise(Buffer& samples, double peakDb);
// Short raised-cosine fades so a one-shot starts and ends at silence without a click.
void fadeEdges(Buffer& samples, int sampleRate, double fadeInSeconds, double fadeOutSeconds);
// Takes loopLength samples of source and blends its start with the crossfadeLength samples that follow,
// so playing the result end-to-start continues the sound without a jump.
Buffer seamlessLoop(const Buffer& source, std::size_t loopLength, std::size_t crossfadeLength);

} // namespace SoundSynth
