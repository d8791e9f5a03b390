// The car's engine and skid loops. Every periodic part uses whole-hertz frequencies, so it repeats
// exactly once per second; the noisy parts are made seamless by crossfading past the loop end.
#include "Sounds.h"

#include <array>
#include <cmath>

namespace SoundSynth {

namespace {

constexpr double LoopSeconds = 1.0;
constexpr double CrossfadeSeconds = 0.08;
// Rendered before the loop so the filters have settled when the kept part starts.
constexpr double WarmupSeconds = 0.25;

struct LoopLayout {
    std::size_t warmup;
    std::size_t loop;
    std::size_t crossfade;
    std::size_t total() const { return warmup + loop + crossfade; }
};

LoopLayout layoutFor(int sampleRate) {
    return {static_cast<std::size_t>(WarmupSeconds * sampleRate),
            static_cast<std::size_t>(LoopSeconds * sampleRate),
            static_cast<std::size_t>(CrossfadeSeconds * sampleRate)};
}

Buffer finishLoop(const Buffer& rendered, const LoopLayout& layout) {
    const Buffer body(rendered.begin() + static_cast<std::ptrdiff_t>(layout.warmup), rendered.end());
    return seamlessLoop(body, layout.loop, layout.crossfade);
}

} // namespace

Buffer makeEngineLoop(int sampleRate) {
    // Firing rate of a four-cylinder near 1700 rpm; the half orders give the uneven, lumpy rumble.
    constexpr double firingHz = 56.0;
    constexpr int harmonics = 36;
    const LoopLayout layout = layoutFor(sampleRate);
    Noise noise(0x5EED0001u);

    std::array<double, harmonics> amplitude{};
    std::array<double, harmonics> phase{};
    std::array<double, harmonics> halfPhase{};
    for (int n = 1; n <= harmonics; ++n) {
        const double hz = n * firingHz;
        // Two broad body resonances (intake and exhaust) over a falling spectrum.
        const double body = 1.0 + 1.2 * std::exp(-std::pow((hz - 320.0) / 140.0, 2.0)) +
                            0.6 * std::exp(-std::pow((hz - 900.0) / 250.0, 2.0));
        amplitude[n - 1] = body / std::pow(n, 1.1);
        phase[n - 1] = noise.uniform();
        halfPhase[n - 1] = noise.uniform();
    }

    SvFilter combustionNoise;
    combustionNoise.set(450.0, 0.8, sampleRate);
    SvFilter tone;
    tone.set(2200.0, 0.6, sampleRate);

    Buffer out(layout.total());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double periodic = 0.0;
        for (int n = 1; n <= harmonics; ++n) {
            periodic += amplitude[n - 1] * std::sin(TwoPi * (n * firingHz * t + phase[n - 1]));
            periodic +=
                0.18 * amplitude[n - 1] * std::sin(TwoPi * ((n - 0.5) * firingHz * t + halfPhase[n - 1]));
        }
        // Each firing stroke releases a puff of rough noise that dies away before the next one.
        const double stroke = std::fmod(t * firingHz, 1.0);
        const double puff = std::exp(-5.0 * stroke);
        const float rough = combustionNoise.process(noise.next()).low * static_cast<float>(puff);
        // Slow whole-hertz wobble so the idle does not sound like a static tone.
        const double wobble = 1.0 + 0.06 * std::sin(TwoPi * 3.0 * t) + 0.04 * std::sin(TwoPi * 7.0 * t);
        const double raw = (0.22 * periodic + 1.1 * rough) * wobble;
        out[i] = tone.process(softClip(static_cast<float>(raw * 1.4))).low;
    }
    return finishLoop(out, layout);
}

Buffer makeSkidLoop(int sampleRate) {
    const LoopLayout layout = layoutFor(sampleRate);
    Noise noise(0x5EED0002u);
    SvFilter scrub;
    scrub.set(1900.0, 0.9, sampleRate);
    SvFilter rumble;
    rumble.set(380.0, 0.7, sampleRate);
    SvFilter flutterSmooth;
    flutterSmooth.set(9.0, 0.7, sampleRate);
    SvFilter tone;
    tone.set(5500.0, 0.7, sampleRate);

    // Two squeal partials, each with a whole-hertz vibrato so its phase returns every second.
    struct Squeal {
        double centreHz, vibratoHz, depthHz, level;
    };
    constexpr std::array<Squeal, 2> squeals{{{1240.0, 6.0, 45.0, 1.0}, {1870.0, 5.0, 60.0, 0.45}}};

    Buffer out(layout.total());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double squeal = 0.0;
        for (const Squeal& s : squeals) {
            const double cycles =
                s.centreHz * t - s.depthHz / (TwoPi * s.vibratoHz) * std::cos(TwoPi * s.vibratoHz * t);
            squeal += s.level * (std::sin(TwoPi * cycles) + 0.25 * std::sin(2.0 * TwoPi * cycles));
        }
        // The rubber grips and slips: a slowly wandering level on top of a 3 Hz swell.
        const float flutter = flutterSmooth.process(noise.next()).low * 6.0f;
        const double level = 0.75 + 0.2 * std::sin(TwoPi * 3.0 * t) + 0.25 * flutter;
        const float hiss = scrub.process(noise.next()).band;
        const float low = rumble.process(noise.next()).low;
        const double raw = 0.32 * squeal * level + 0.55 * hiss + 0.35 * low;
        out[i] = tone.process(softClip(static_cast<float>(raw))).low;
    }
    return finishLoop(out, layout);
}

} // namespace SoundSynth
