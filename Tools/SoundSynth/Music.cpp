// A small pattern sequencer for the music playlist; see Music.h.
#include "Music.h"

#include <algorithm>
#include <cmath>

namespace SoundSynth {

namespace {

constexpr int StepsPerBar = 16;

// Layer levels of the final mix.
constexpr double PadGain = 0.30;
constexpr double BassGain = 0.55;
constexpr double ArpGain = 0.16;
constexpr double LeadGain = 0.30;
constexpr double KickGain = 0.75;
constexpr double SnareGain = 0.30;
constexpr double HatGain = 0.12;

// Returns root, third and fifth as pitch classes 0 to 11. A minor chord on 45 gives 45 % 12 = 9,
// 48 % 12 = 0 and 52 % 12 = 4.
std::vector<int> chordClasses(const Chord& chord) {
    return {chord.root % 12, (chord.root + (chord.minor ? 3 : 4)) % 12, (chord.root + 7) % 12};
}

// The n-th note at or above `base` whose pitch class is in the chord.
int chordNoteAbove(const Chord& chord, int base, int n) {
    const std::vector<int> classes = chordClasses(chord);
    // The loop has no upper limit but ends for any n of zero or more, since every twelve notes
    // hold three matches. For C major from base 55, n = 0, 1, 2 gives 55, 60, 64.
    for (int note = base;; ++note) {
        if (std::find(classes.begin(), classes.end(), note % 12) == classes.end()) continue;
        if (n-- == 0) return note;
    }
}

// Bass notes sit in the octave from C2.
int bassRoot(const Chord& chord) {
    return 36 + chord.root % 12;
}

// Number of steps a note starting at `step` lasts: itself plus the holds that follow it.
int noteSteps(const std::string& pattern, std::size_t step) {
    int steps = 1;
    // The count stops at the end of the pattern, so a hold cannot cross into the next bar. In
    // "3-2-1---" the note at step 4 lasts four steps.
    while (step + steps < pattern.size() && pattern[step + steps] == '-')
        ++steps;
    return steps;
}

class Sequencer {
public:
    Sequencer(const Song& song, int sampleRate, std::size_t length)
        : song_(song), rate_(sampleRate), stepSeconds_(60.0 / song.bpm / 4.0), music_(length, 0.0f),
          echoBus_(length, 0.0f), drumSeed_(song.seed) {}

    void playBar(int bar, const Chord& chord, const std::string& lead, unsigned layers) {
        const double barStart = bar * StepsPerBar * stepSeconds_;
        for (int step = 0; step < StepsPerBar; ++step) {
            const double t = barStart + stepTime(step);
            const auto s = static_cast<std::size_t>(step);
            if ((layers & Kick) && at(song_.kick, s) == 'x') addKick(music_, rate_, t, KickGain);
            if ((layers & Snare) && at(song_.snare, s) == 'x')
                addSnare(music_, rate_, t, SnareGain, ++drumSeed_);
            const char hat = at(song_.hat, s);
            if ((layers & Hat) && (hat == 'x' || hat == 'o'))
                addHat(music_, rate_, t, HatGain, hat == 'o', ++drumSeed_);
            if (layers & Bass) playBass(chord, s, t);
            if (layers & Pad) playPad(chord, s, t);
            if (layers & Arp) playPart(song_.arp, song_.arpBase, song_.arpTimbre, ArpGain, chord, s, t);
            if (layers & Lead) playPart(lead, song_.leadBase, song_.leadTimbre, LeadGain, chord, s, t);
        }
    }

    void playEnding(int bar, const Chord& tonic) {
        const double t = bar * StepsPerBar * stepSeconds_;
        const double ring = 8.0 * stepSeconds_;
        for (int i = 0; i < 4; ++i)
            addNote(music_, rate_, t, ring, midiToHz(chordNoteAbove(tonic, 55, i)), song_.padTimbre, PadGain);
        addNote(music_, rate_, t, ring, midiToHz(bassRoot(tonic)), song_.bassTimbre, BassGain);
        addNote(echoBus_, rate_, t, ring, midiToHz(chordNoteAbove(tonic, song_.leadBase, 0)),
                song_.leadTimbre, LeadGain);
        addKick(music_, rate_, t, KickGain);
        addCrash(music_, rate_, t, 0.2, ++drumSeed_);
    }

    // Lead and arp get a soft dotted-eighth echo so they sound less dry.
    Buffer mix() {
        const auto delay = static_cast<std::size_t>(3.0 * stepSeconds_ * rate_);
        // Going forwards in place makes the echo feed itself, so repeats fall as 0.35, 0.12, 0.04.
        // Starting at delay keeps i - delay from wrapping below zero.
        for (std::size_t i = delay; i < echoBus_.size(); ++i)
            echoBus_[i] += 0.35f * echoBus_[i - delay];
        Buffer out = music_;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] += echoBus_[i];
        return out;
    }

private:
    static char at(const std::string& pattern, std::size_t step) {
        return step < pattern.size() ? pattern[step] : '.';
    }

    // Only odd steps are delayed. With swing 0.18 at 112 bpm a step is 0.134 s, so they come 24 ms
    // late.
    double stepTime(int step) const { return (step + ((step % 2 == 1) ? song_.swing : 0.0)) * stepSeconds_; }

    double gateFor(const std::string& pattern, std::size_t step) const {
        // Closing the gate 0.15 step early separates repeated notes; a one-step note is held for
        // 0.85 step.
        return (noteSteps(pattern, step) - 0.15) * stepSeconds_;
    }

    void playBass(const Chord& chord, std::size_t step, double t) {
        const char c = at(song_.bass, step);
        int note = bassRoot(chord);
        if (c == 'f')
            note += 7;
        else if (c == 'o')
            note += 12;
        else if (c != 'r')
            return;
        addNote(music_, rate_, t, gateFor(song_.bass, step), midiToHz(note), song_.bassTimbre, BassGain);
    }

    void playPad(const Chord& chord, std::size_t step, double t) {
        if (at(song_.pad, step) != 'x') return;
        const double gate = gateFor(song_.pad, step);
        // Close voicing in one octave from G3 keeps the chord changes smooth.
        for (int i = 0; i < 3; ++i)
            addNote(music_, rate_, t, gate, midiToHz(chordNoteAbove(chord, 55, i)), song_.padTimbre, PadGain);
    }

    void playPart(const std::string& pattern, int base, const Timbre& timbre, double gain, const Chord& chord,
                  std::size_t step, double t) {
        const char c = at(pattern, step);
        // Holds and rests are not digits and stop here; a hold has already been counted in the
        // gate of the note before it.
        if (c < '0' || c > '9') return;
        const int note = chordNoteAbove(chord, base, c - '0');
        addNote(echoBus_, rate_, t, gateFor(pattern, step), midiToHz(note), timbre, gain);
    }

    // Held by reference, so the Song must outlive the sequencer.
    const Song& song_;
    int rate_;
    double stepSeconds_;
    Buffer music_;
    Buffer echoBus_;
    std::uint32_t drumSeed_;
};

} // namespace

Buffer renderSong(const Song& song, int sampleRate) {
    int bars = 0;
    for (const Section& s : song.sections)
        bars += s.bars;
    const double barSeconds = 4.0 * 60.0 / song.bpm;
    const double tailSeconds = 2.5;
    // The closing chord is not counted in bars; the 2.5 s tail is the room it has to ring in.
    const auto length = static_cast<std::size_t>(((bars + 0.0) * barSeconds + tailSeconds) * sampleRate);

    Sequencer sequencer(song, sampleRate, length);
    int bar = 0;
    for (const Section& section : song.sections) {
        for (int i = 0; i < section.bars; ++i, ++bar) {
            // The index i restarts with each section while bar keeps counting. chords and lead
            // must not be empty, because a modulo by size zero is undefined.
            const Chord& chord = song.chords[static_cast<std::size_t>(i) % song.chords.size()];
            const std::string& lead = song.lead[static_cast<std::size_t>(i) % song.lead.size()];
            sequencer.playBar(bar, chord, lead, section.layers);
        }
    }
    sequencer.playEnding(bar, song.chords.front());

    Buffer out = sequencer.mix();
    // Gentle saturation glues the layers and tames the odd peak where drums and notes coincide.
    normalise(out, -1.0);
    // Normalising first gives every song the same drive into the clipper: -1 dB is 0.891, so peaks
    // enter at about 1.07.
    for (float& s : out)
        s = softClip(1.2f * s);
    // The fade comes last so that no later gain stage alters it; it also smooths any ending notes
    // cut by the buffer's end.
    fadeEdges(out, sampleRate, 0.005, 0.3);
    return out;
}

} // namespace SoundSynth
