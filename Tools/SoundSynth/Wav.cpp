// Writes sample buffers as 16-bit PCM WAV files; see Wav.h.
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>

namespace SoundSynth {

namespace {

// Shifts pick out the bytes lowest first, so the file is little-endian whatever the host's byte
// order: 36 is written as 24 00 00 00 in hex.
void putU32(std::ofstream& out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    out.write(bytes, 4);
}

void putU16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

} // namespace

bool writeWav(const std::string& path, const Buffer& samples, int sampleRate) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        std::cerr << "sound-synth: cannot open " << path << " for writing\n";
        return false;
    }
    const std::uint16_t channels = 1;
    const std::uint16_t bitsPerSample = 16;
    const std::uint32_t blockAlign = channels * bitsPerSample / 8;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size()) * blockAlign;

    out.write("RIFF", 4);
    // The RIFF size leaves out its own tag and size field: the 44-byte header less 8 gives 36,
    // plus the samples.
    putU32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    putU32(out, 16);
    putU16(out, 1); // PCM
    putU16(out, channels);
    putU32(out, static_cast<std::uint32_t>(sampleRate));
    putU32(out, static_cast<std::uint32_t>(sampleRate) * blockAlign);
    putU16(out, static_cast<std::uint16_t>(blockAlign));
    putU16(out, bitsPerSample);
    out.write("data", 4);
    putU32(out, dataBytes);
    for (float s : samples) {
        // Scaling by 32767 keeps full scale symmetric and within 16 bits: -1 gives -32767, and 0.5
        // gives 16383.5, which rounds to 16384.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        putU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    // Flushing first pushes buffered bytes out, so a late failure such as a full disk shows in the
    // check below instead of being lost in the destructor.
    out.flush();
    if (!out) {
        std::cerr << "sound-synth: failed while writing " << path << "\n";
        return false;
    }
    return true;
}

} // namespace SoundSynth
