// The single translation unit that compiles stb_vorbis, and the Ogg Vorbis clip loader on it.
#include "Engine/Audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include <stb_vorbis.h>

namespace Engine {

namespace {
// Closes the decoder on every way out of a scope, including the throws in DecodeAll and LoadOgg.
struct VorbisCloser {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

// stb_vorbis' error codes in words, for the few a damaged file gives.
std::string Describe(int error) {
    switch (error) {
    case VORBIS_unexpected_eof:
        return "the file ends early";
    case VORBIS_invalid_first_page:
    case VORBIS_missing_capture_pattern:
        return "not an Ogg file";
    case VORBIS_invalid_setup:
    case VORBIS_invalid_stream:
    case VORBIS_invalid_stream_structure_version:
        return "not a Vorbis stream";
    case VORBIS_outofmem:
        return "out of memory while decoding";
    default:
        return "damaged Ogg Vorbis data (decoder error " + std::to_string(error) + ")";
    }
}
// Whether the file ends with a whole Ogg page marked end-of-stream. A file cut off at a page
// boundary decodes without an error, so this is how a truncated download shows.
bool EndsWithLastPage(const std::vector<unsigned char>& bytes) {
    constexpr size_t header = 27; // "OggS", version, flags, granule, serial, sequence, crc, segments
    // Searches backwards so the last page is met first, starting where a whole header still fits:
    // at-- lowers the index before the body runs, so 100 bytes start at 73. Files under 27 bytes
    // skip the loop.
    for (size_t at = bytes.size() >= header ? bytes.size() - header + 1 : 0; at-- > 0;) {
        if (std::memcmp(bytes.data() + at, "OggS", 4) != 0) continue;
        const size_t segments = bytes[at + 26];
        if (at + header + segments > bytes.size()) return false;
        size_t body = 0;
        // Each table entry is one segment's length; entries 255 and 10 give a body of 265 and a
        // page of 27 + 2 + 265 = 294 bytes.
        for (size_t i = 0; i < segments; ++i)
            body += bytes[at + header + i];
        // Bit 0x04 of the flags marks the end of the stream, and the page must finish exactly at
        // the last byte, so extra bytes after it also fail.
        return (bytes[at + 5] & 0x04) != 0 && at + header + segments + body == bytes.size();
    }
    return false;
}
} // namespace

namespace {
// Every sample of an opened stream that is to hold `expected` frames; throws naming the file
// where the data is damaged.
std::vector<float> DecodeAll(stb_vorbis* vorbis, const std::string& shown, int channels,
                             unsigned int expected) {
    std::vector<float> samples;
    samples.reserve(static_cast<size_t>(expected) * static_cast<size_t>(channels));
    std::vector<float> block(4096 * static_cast<size_t>(channels));
    for (;;) {
        // The size passed is in floats over all channels, while the result counts frames, hence
        // the product below.
        const int frames = stb_vorbis_get_samples_float_interleaved(vorbis, channels, block.data(),
                                                                    static_cast<int>(block.size()));
        if (frames <= 0) break;
        samples.insert(samples.end(), block.begin(), block.begin() + frames * channels);
    }
    // A result of 0 can mean the end or a failure, so the error tells them apart. Running out of
    // data is let through here, since the count check below catches a short stream.
    const int after = stb_vorbis_get_error(vorbis);
    const size_t decoded = samples.size() / static_cast<size_t>(channels);
    if (after != VORBIS__no_error && after != VORBIS_unexpected_eof)
        throw std::runtime_error(shown + ": damaged Ogg Vorbis data after " + std::to_string(decoded) +
                                 " samples (decoder error " + std::to_string(after) + ")");
    if (samples.empty()) throw std::runtime_error(shown + ": the sound has no samples");
    // An expected count of 0 gives nothing to compare with, so the clip is refused even though
    // samples were decoded.
    if (expected == 0 || decoded < expected)
        throw std::runtime_error(shown + ": damaged Ogg Vorbis data (" + std::to_string(decoded) + " of " +
                                 std::to_string(expected) + " samples decode)");
    return samples;
}

using Vorbis = std::unique_ptr<stb_vorbis, VorbisCloser>;
// The decoder reads from bytes without copying them, so the vector must outlive the returned
// Vorbis. The cast needs a size within int range, which LoadOgg checks first.
Vorbis Open(const std::vector<unsigned char>& bytes, const std::string& shown) {
    int error = 0;
    Vorbis vorbis(stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr));
    if (!vorbis) throw std::runtime_error(shown + ": " + Describe(error));
    return vorbis;
}
} // namespace

std::unique_ptr<AudioClip> AudioClip::LoadOgg(const std::filesystem::path& file, bool decodeNow) {
    const std::string shown = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(shown + ": sound file not found");
    // Shared because the deferred decode function keeps the file's bytes as long as the clip
    // lives, to decode again after Release; copying that function does not copy the bytes.
    auto bytes = std::make_shared<const std::vector<unsigned char>>(std::istreambuf_iterator<char>(in),
                                                                    std::istreambuf_iterator<char>());
    if (bytes->size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        throw std::runtime_error(shown + ": sound file too large");

    if (bytes->empty()) throw std::runtime_error(shown + ": the file is empty");

    Vorbis vorbis = Open(*bytes, shown);
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    const int channels = info.channels;
    const int rate = static_cast<int>(info.sample_rate);
    if (channels < 1 || channels > 2 || rate < 8000 || rate > 192000)
        throw std::runtime_error(shown + ": unsupported channel count or sample rate (Vorbis header)");

    if (!EndsWithLastPage(*bytes)) throw std::runtime_error(shown + ": the file ends early (no final page)");

    const unsigned int expected = stb_vorbis_stream_length_in_samples(vorbis.get());
    if (!decodeNow) {
        // The clip's frame count is fixed from this number before anything is decoded, so zero
        // must be refused now.
        if (expected == 0) throw std::runtime_error(shown + ": the sound has no samples");
        // Each call opens a new decoder on the kept bytes. The temporary lives until the full
        // return expression ends, so the raw pointer stays valid throughout DecodeAll.
        return std::make_unique<AudioClip>(file.stem().string(), rate, channels,
                                           static_cast<size_t>(expected), [bytes, shown, channels, expected] {
                                               return DecodeAll(Open(*bytes, shown).get(), shown, channels,
                                                                expected);
                                           });
    }
    // Here the frame count comes from the decoded samples, which may exceed expected; on the
    // deferred path Decode cuts them to it.
    return std::make_unique<AudioClip>(file.stem().string(), rate, channels,
                                       DecodeAll(vorbis.get(), shown, channels, expected));
}

} // namespace Engine
