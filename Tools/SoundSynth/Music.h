// A small pattern sequencer for the music playlist: a song is a chord progression, sections that
// switch instrument layers on and off, and sixteen-step patterns that follow the current chord.
#pragma once

#include "Instruments.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SoundSynth {

struct Chord {
    int root; // MIDI note
    bool minor;
};

enum Layer : unsigned {
    Pad = 1u << 0,
    Bass = 1u << 1,
    Arp = 1u << 2,
    Lead = 1u << 3,
    Kick = 1u << 4,
    Snare = 1u << 5,
    Hat = 1u << 6,
    AllLayers = 0x7Fu,
};

struct Section {
    int bars;
    unsigned layers;
};

// Patterns have 16 steps per bar. Drums: 'x' hit ('o' open hat). Bass: 'r' root, 'f' fifth,
// 'o' octave. Pad: 'x' chord. Arp and lead: a digit picks the n-th chord note above the part's base
// note. In every melodic pattern '-' holds the previous note and '.' is a rest.
struct Song {
    double bpm = 120.0;
    double swing = 0.0;        // fraction of a step that off-beat sixteenths are late
    std::vector<Chord> chords; // one per bar, restarting with each section
    std::vector<Section> sections;
    std::string kick, snare, hat, bass, pad, arp;
    std::vector<std::string> lead; // one pattern per bar, restarting with each section
    int arpBase = 72;
    int leadBase = 72;
    Timbre padTimbre, bassTimbre, arpTimbre, leadTimbre;
    std::uint32_t seed = 1;
};

// Plays the sections, then a closing tonic chord that rings out to silence.
Buffer renderSong(const Song& song, int sampleRate);

} // namespace SoundSynth
