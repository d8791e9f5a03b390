// Writes sample buffers as 16-bit PCM WAV files.
#pragma once

#include "Dsp.h"

#include <string>

namespace SoundSynth {

// Mono, little-endian RIFF/WAVE. Samples outside [-1, 1] are clamped. Returns false (and prints a
// message naming the file) when the file cannot be written.
bool writeWav(const std::string& path, const Buffer& samples, int sampleRate);

} // namespace SoundSynth
