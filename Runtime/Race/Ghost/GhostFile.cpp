/*
 * Turns a recorded run into one flat byte string and back, without touching the disk itself.
 * Encode writes the header, the samples and then a checksum over all it has written. Decode runs
 * its checks in an order where one makes the next possible: length before the header fields, count
 * before the expected size, size before the checksum, checksum before the values. The first check
 * that fails fills the error and ends the read, so the caller gets a whole run or nothing.
 */
#include "Runtime/Race/Ghost/GhostFile.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace Tarvio::Race::Ghost::GhostFile {

namespace {

constexpr char Magic[4] = {'T', 'D', 'G', 'H'};

// Shifting the value out lowest byte first gives the same file whatever the byte order of the
// machine: 1 becomes the bytes 1, 0, 0, 0.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

// The bit pattern is stored and not a rounded text form, so a float comes back exactly as it was.
void PutF32(std::string& out, float v) {
    PutU32(out, std::bit_cast<uint32_t>(v));
}

// The caller must make sure that four bytes exist from `at`. Going through unsigned char matters
// where char is signed: a byte of 0x80 or more would otherwise widen with its upper bits set and
// spoil the rest of the value.
uint32_t GetU32(std::string_view bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return v;
}

float GetF32(std::string_view bytes, size_t at) {
    return std::bit_cast<float>(GetU32(bytes, at));
}

std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

} // namespace

// The table is built on the first call and shared by later ones.
uint32_t Crc32(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string Encode(const GhostRun& run, float raceTime) {
    std::string out;
    out.reserve(HeaderSize + run.Samples().size() * SampleSize + ChecksumSize);
    out.append(Magic, sizeof Magic);
    PutU32(out, Version);
    PutU32(out, static_cast<uint32_t>(run.Samples().size()));
    PutF32(out, raceTime);
    for (const GhostSample& s : run.Samples()) {
        for (float v : {s.time, s.position.x, s.position.y, s.position.z, s.rotation.x, s.rotation.y,
                        s.rotation.z, s.rotation.w, s.steer})
            PutF32(out, v);
    }
    // The checksum is computed before PutU32 appends anything, so it covers the header and samples
    // but not itself.
    PutU32(out, Crc32(out));
    return out;
}

std::optional<Contents> Decode(std::string_view bytes, std::string& error) {
    if (bytes.empty()) {
        error = "the file is empty";
        return std::nullopt;
    }
    // From here on at least 16 + 4 = 20 bytes exist, which keeps the fixed reads at offsets 4, 8
    // and 12 in range.
    if (bytes.size() < HeaderSize + ChecksumSize) {
        error = "truncated: " + std::to_string(bytes.size()) + " bytes, shorter than the header and checksum";
        return std::nullopt;
    }
    if (std::memcmp(bytes.data(), Magic, sizeof Magic) != 0) {
        error = "field 'magic' is not \"TDGH\": not a ghost file";
        return std::nullopt;
    }
    if (const uint32_t version = GetU32(bytes, 4); version != Version) {
        error = "field 'version' is " + std::to_string(version) + " but this game reads version " +
                std::to_string(Version);
        return std::nullopt;
    }
    const uint32_t count = GetU32(bytes, 8);
    if (count > MaxSamples) {
        error = "field 'sampleCount' is " + std::to_string(count) + ", past the limit of " +
                std::to_string(MaxSamples);
        return std::nullopt;
    }
    // Two samples, for example, need 16 + 2 * 36 + 4 = 92 bytes. An exact match keeps the sample
    // loop below inside the data.
    const size_t expected = HeaderSize + static_cast<size_t>(count) * SampleSize + ChecksumSize;
    if (bytes.size() != expected) {
        error = (bytes.size() < expected ? "truncated: " : "trailing bytes: ") +
                std::string("field 'sampleCount' is ") + std::to_string(count) + ", which needs " +
                std::to_string(expected) + " bytes, but the file has " + std::to_string(bytes.size());
        return std::nullopt;
    }
    const size_t body = expected - ChecksumSize;
    if (Crc32(bytes.substr(0, body)) != GetU32(bytes, body)) {
        error = "field 'checksum' does not match the contents";
        return std::nullopt;
    }

    Contents contents;
    contents.raceTime = GetF32(bytes, 12);
    if (!std::isfinite(contents.raceTime)) {
        error = "field 'raceTime' is not a finite number";
        return std::nullopt;
    }
    for (uint32_t i = 0; i < count; ++i) {
        float v[9];
        for (size_t k = 0; k < 9; ++k) {
            v[k] = GetF32(bytes, HeaderSize + i * SampleSize + k * 4);
            // This has to come before the time and rotation tests: comparisons with NaN are false,
            // so a NaN would pass both.
            if (!std::isfinite(v[k])) {
                error = "field 'samples[" + std::to_string(i) + "]' holds a number that is not finite";
                return std::nullopt;
            }
        }
        // Times must strictly rise because GhostRun::At searches them by halving, and Append does
        // not check.
        if (!contents.run.Empty() && v[0] <= contents.run.Samples().back().time) {
            error = "field 'samples[" + std::to_string(i) + "].time' is not after the sample before it";
            return std::nullopt;
        }
        Engine::Quaternion rotation{v[4], v[5], v[6], v[7]};
        // A length slightly off 1 is scaled back, so 0.98 is accepted and normalised, while a zero
        // quaternion is refused before the division.
        const float length = std::sqrt(Engine::Quaternion::Dot(rotation, rotation));
        if (length < 0.5f || length > 1.5f) {
            error = "field 'samples[" + std::to_string(i) + "].rotation' is not a rotation";
            return std::nullopt;
        }
        rotation = {rotation.x / length, rotation.y / length, rotation.z / length, rotation.w / length};
        contents.run.Append({v[0], {v[1], v[2], v[3]}, rotation, v[8]});
    }
    return contents;
}

} // namespace Tarvio::Race::Ghost::GhostFile
