// The three playlist songs: different keys, tempos, grooves and instruments so the shuffle varies.
#include "Music.h"
#include "Sounds.h"

namespace SoundSynth {

namespace {

// The filter opens at 900 + 2200 = 3100 Hz and closes with a 70 ms time constant, which gives each
// chord its plucked start.
Timbre pluckPad() {
    Timbre t;
    t.saw = 0.7;
    t.square = 0.3;
    t.detuneCents = 9.0;
    t.attack = 0.004;
    t.decay = 0.12;
    t.sustain = 0.25;
    t.release = 0.06;
    t.cutoffHz = 900.0;
    t.cutoffEnvHz = 2200.0;
    t.cutoffDecay = 0.07;
    return t;
}

// The 0.25 s attack needs long holds to reach full level, so this suits a pattern that sustains
// through the bar. cutoffEnvHz stays 0, so the brightness is constant.
Timbre warmPad() {
    Timbre t;
    t.saw = 0.8;
    t.detuneCents = 11.0;
    t.attack = 0.25;
    t.decay = 0.6;
    t.sustain = 0.8;
    t.release = 0.3;
    t.cutoffHz = 1300.0;
    t.resonance = 0.6;
    return t;
}

Timbre pianoPad() {
    Timbre t;
    t.triangle = 0.8;
    t.sine = 0.6;
    t.saw = 0.15;
    t.attack = 0.003;
    t.decay = 0.25;
    t.sustain = 0.15;
    t.release = 0.1;
    t.cutoffHz = 2500.0;
    t.cutoffEnvHz = 1500.0;
    t.cutoffDecay = 0.05;
    return t;
}

// Each note opens 600 Hz above the given cutoff and falls back quickly: roundBass(500.0) starts at
// 1100 Hz. The short release keeps fast bass lines from blurring.
Timbre roundBass(double cutoff) {
    Timbre t;
    t.saw = 0.5;
    t.sine = 0.8;
    t.attack = 0.004;
    t.decay = 0.15;
    t.sustain = 0.6;
    t.release = 0.03;
    t.cutoffHz = cutoff;
    t.cutoffEnvHz = 600.0;
    t.cutoffDecay = 0.05;
    t.resonance = 0.9;
    return t;
}

// With sustain at 0, decay alone decides how long a held note rings; the songs pass about 0.1 s.
Timbre bell(double decay) {
    Timbre t;
    t.sine = 0.9;
    t.triangle = 0.4;
    t.attack = 0.002;
    t.decay = decay;
    t.sustain = 0.0;
    t.release = 0.05;
    t.cutoffHz = 5000.0;
    return t;
}

Timbre lead(double square, double saw, double cutoff) {
    Timbre t;
    t.square = square;
    t.saw = saw;
    t.triangle = 0.4;
    t.attack = 0.01;
    t.decay = 0.3;
    t.sustain = 0.7;
    t.release = 0.06;
    t.cutoffHz = cutoff;
    t.cutoffEnvHz = 1200.0;
    t.cutoffDecay = 0.1;
    t.vibratoHz = 5.5;
    t.vibratoCents = 15.0;
    // At 124 bpm a one-step gate is about 0.10 s and closes before the vibrato begins, while a
    // two-step gate of 0.22 s just reaches it.
    t.vibratoDelay = 0.18;
    return t;
}

// Bright four-on-the-floor pop in C major: I V vi IV with off-beat chord stabs.
Song sunnyRoad() {
    Song s;
    s.bpm = 124.0;
    // Only the pitch class of a root matters, since both the chord and the bass code reduce it
    // modulo 12; its octave has no effect.
    s.chords = {{48, false}, {43, false}, {45, true}, {41, false}};
    // Chords restart with each section, so the two-bar intro plays only the first two and the next
    // section begins again on the first. The sections total 14 bars.
    s.sections = {
        {2, Pad | Hat | Kick}, {4, Pad | Bass | Arp | Kick | Hat}, {4, AllLayers}, {4, AllLayers & ~Arp}};
    s.kick = "x...x...x...x...";
    s.snare = "....x.......x...";
    s.hat = "..x...x...x...xx";
    s.bass = "r.r.o.r.r.r.o.f.";
    // Each stab starts on the third step of a beat and is held for two steps, giving a gate of
    // 1.85 steps.
    s.pad = "..x-..x-..x-..x-";
    // Digits count chord notes upwards from arpBase, not scale degrees: over C major from 72, 0 is
    // 72, 2 is 79 and 4 is 88.
    s.arp = "0241302413024130";
    s.lead = {"2-1-0---2-3-4---", "3-2-1---..2-1-0-", "2-1-2-3-4---2---", "3-2-1-0-1-------"};
    s.arpBase = 72;
    s.leadBase = 72;
    s.padTimbre = pluckPad();
    s.bassTimbre = roundBass(500.0);
    s.arpTimbre = bell(0.09);
    s.leadTimbre = lead(0.5, 0.2, 1800.0);
    s.seed = 0x5EED1001u;
    return s;
}

// Driving D minor: i VI III VII under a warm pad, syncopated bass and a running arpeggio.
Song nightSprint() {
    Song s;
    s.bpm = 132.0;
    s.chords = {{50, true}, {46, false}, {41, false}, {48, false}};
    s.sections = {{2, Pad | Arp}, {4, Pad | Bass | Arp | Kick | Hat}, {4, AllLayers}, {4, AllLayers}};
    s.kick = "x..x..x...x..x..";
    s.snare = "....x.......x...";
    s.hat = "x.x.x.x.x.x.x.o.";
    s.bass = "r..r..r.o..r..f.";
    // One hit with fifteen holds is a 15.85-step gate, about 1.8 s at 132 bpm, which leaves the
    // slow attack of warmPad time to open.
    s.pad = "x---------------";
    s.arp = "0123432101234321";
    s.lead = {"4---3-2-3---0---", "2---1-0-1---2---", "3-2-1-2-3---4---", "2---3---4---5---"};
    s.arpBase = 62;
    s.leadBase = 69;
    s.padTimbre = warmPad();
    s.bassTimbre = roundBass(420.0);
    // Starts from the pad's pluck, then drops the second oscillator pair and the sustain so that
    // the running sixteenths stay thin and separate.
    Timbre arp = pluckPad();
    arp.detuneCents = 0.0;
    arp.sustain = 0.0;
    arp.decay = 0.08;
    s.arpTimbre = arp;
    s.leadTimbre = lead(0.2, 0.6, 1500.0);
    s.seed = 0x5EED2002u;
    return s;
}

// Bouncy, swung D major: I IV vi V with piano chords and a bell counter-line.
Song sundayCruise() {
    Song s;
    s.bpm = 112.0;
    s.swing = 0.18;
    s.chords = {{50, false}, {43, false}, {47, true}, {45, false}};
    s.sections = {{2, Pad | Bass | Hat}, {4, Pad | Bass | Kick | Snare | Hat | Arp}, {4, AllLayers}};
    s.kick = "x.....x.x.......";
    s.snare = "....x.......x...";
    s.hat = "x.x.x.x.x.x.x.xx";
    s.bass = "r-....r.f-..o.r.";
    s.pad = "x-.x-.x-..x-.x-.";
    // Every digit falls on an odd step, so swing delays the whole arpeggio while the main beats
    // stay on the grid.
    s.arp = ".0.1.2.1.0.1.2.1";
    s.lead = {"0-2-4---3-2-0---", "1---0-1-2-------", "2-3-4-3-2-1-0---", "1-2-3---4-------"};
    s.arpBase = 79;
    // The base is a floor for the search rather than a fixed note: digit 0 gives 66 over D major
    // but 67 over G major.
    s.leadBase = 66;
    s.padTimbre = pianoPad();
    s.bassTimbre = roundBass(650.0);
    s.arpTimbre = bell(0.12);
    s.leadTimbre = lead(0.6, 0.0, 2200.0);
    s.seed = 0x5EED3003u;
    return s;
}

} // namespace

// Any index other than 0 or 1, negative ones included, gives the third song, so another song needs
// its own case above the default.
Buffer makeMusic(int index, int sampleRate) {
    switch (index) {
    case 0:
        return renderSong(sunnyRoad(), sampleRate);
    case 1:
        return renderSong(nightSprint(), sampleRate);
    default:
        return renderSong(sundayCruise(), sampleRate);
    }
}

} // namespace SoundSynth
