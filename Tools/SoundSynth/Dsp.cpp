// Building blocks of the sound synthesiser; see Dsp.h.
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace SoundSynth {

// Zero is a fixed point of xorshift: the state would stay 0 and the noise would be constant, so
// another value replaces it.
Noise::Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

// Keeps the top 24 bits, which a float holds exactly, and divides by 2^24; the largest result is
// 16777215 / 16777216, still below 1.
float Noise::uniform() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

float Noise::next() {
    return uniform() * 2.0f - 1.0f;
}

// Note 69 is 440 Hz and 12 notes double it, so 60 gives about 261.6 Hz.
double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

namespace {

// Smooths the jump of a discontinuous waveform over one sample on each side.
double polyBlep(double t, double dt) {
    // Just after the wrap the correction goes from -1 to 0; just before it, below, from 0 to 1.
    // Subtracted from the saw, both sides meet at 0 instead of jumping from 1 to -1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

float sineOsc(double phase) {
    return static_cast<float>(std::sin(TwoPi * phase));
}

float triangleOsc(double phase) {
    // Starts at -1, peaks at 1 at phase 0.5 and returns.
    return static_cast<float>(1.0 - 4.0 * std::abs(phase - 0.5));
}

float sawOsc(double phase, double dt) {
    return static_cast<float>(2.0 * phase - 1.0 - polyBlep(phase, dt));
}

float squareOsc(double phase, double dt) {
    double v = phase < 0.5 ? 1.0 : -1.0;
    v += polyBlep(phase, dt);
    // The falling edge at 0.5 is the same correction shifted by half a cycle, with the opposite
    // sign.
    v -= polyBlep(std::fmod(phase + 0.5, 1.0), dt);
    return static_cast<float>(v);
}

// The clamp keeps the cutoff below half the sample rate, where tan grows without bound. Only
// coefficients change, so a sweep can call this between samples without losing the filter's state.
void SvFilter::set(double cutoffHz, double q, double sampleRate) {
    const double fc = std::clamp(cutoffHz, 10.0, sampleRate * 0.45);
    const double g = std::tan(std::numbers::pi * fc / sampleRate);
    const double k = 1.0 / std::max(q, 0.05);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    k_ = static_cast<float>(k);
    a1_ = static_cast<float>(a1);
    a2_ = static_cast<float>(g * a1);
    a3_ = static_cast<float>(g * g * a1);
}

SvFilter::Output SvFilter::process(float x) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    // The high output is what remains, so low + k_ * band + high equals the input.
    return {v2, v1, x - k_ * v1 - v2};
}

float percEnvelope(double t, double attack, double decay) {
    if (t < 0.0) return 0.0f;
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

float adsrEnvelope(double t, double gateLength, double attack, double decay, double sustain, double release) {
    auto held = [&](double time) {
        if (time < 0.0) return 0.0;
        if (time < attack) return time / attack;
        return sustain + (1.0 - sustain) * std::exp(-(time - attack) / decay);
    };
    if (t < gateLength) return static_cast<float>(held(t));
    // Release starts from the level reached when the gate ends, even during the attack: a 0.1 s
    // gate with a 0.2 s attack releases from 0.5.
    return static_cast<float>(held(gateLength) * std::exp(-(t - gateLength) / release));
}

float softClip(float x) {
    return std::tanh(x);
}

void normalise(Buffer& samples, double peakDb) {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    // Silence has no peak to divide by.
    if (peak <= 0.0f) return;
    // peakDb is signed: -6 gives a peak of about 0.5.
    const float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0)) / peak;
    for (float& s : samples)
        s *= gain;
}

void fadeEdges(Buffer& samples, int sampleRate, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t n = samples.size();
    const std::size_t in = std::min(n, static_cast<std::size_t>(fadeInSeconds * sampleRate));
    const std::size_t out = std::min(n, static_cast<std::size_t>(fadeOutSeconds * sampleRate));
    for (std::size_t i = 0; i < in; ++i)
        samples[i] *=
            static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / in));
    for (std::size_t i = 0; i < out; ++i)
        samples[n - 1 - i] *=
            static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / out));
}

// source needs at least loopLength + crossfadeLength samples, and crossfadeLength must not exceed
// loopLength. At i = 0 the weight is 0, so the loop opens with source[loopLength], the sample that
// follows its last one.
Buffer seamlessLoop(const Buffer& source, std::size_t loopLength, std::size_t crossfadeLength) {
    Buffer loop(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(loopLength));
    for (std::size_t i = 0; i < crossfadeLength; ++i) {
        // Linear blend: the loops are mostly periodic, and identical periodic parts keep their level
        // under a linear crossfade (an equal-power one would swell them at every wrap).
        const float w = static_cast<float>(i) / static_cast<float>(crossfadeLength);
        loop[i] = source[i] * w + source[loopLength + i] * (1.0f - w);
    }
    return loop;
}

} // namespace SoundSynth
