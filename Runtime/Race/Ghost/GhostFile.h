// The ghost file: one recorded run in a small binary format, little-endian throughout.
//   header   "TDGH", version (u32), sample count (u32), race time of the run (f32)
//   samples  time, position x y z, rotation x y z w, steer (9 × f32 each)
//   checksum CRC-32 of every byte before it (u32)
// Reading refuses anything it cannot trust (short, another version, a count past the limit, a
// checksum that does not match, numbers that are not finite or times out of order) with the
// field at fault in the message.
#pragma once

#include "Runtime/Race/Ghost/GhostRun.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvio::Race::Ghost::GhostFile {

inline constexpr uint32_t Version = 1;
// An hour of race at 20 samples a second: far past any level's time limit.
inline constexpr uint32_t MaxSamples = 20 * 60 * 60;
inline constexpr size_t HeaderSize = 16;
inline constexpr size_t SampleSize = 9 * 4;
inline constexpr size_t ChecksumSize = 4;

struct Contents {
    GhostRun run;
    float raceTime = 0.f;
};

std::string Encode(const GhostRun& run, float raceTime);
// Nothing, with `error` naming the field, when the bytes are not a whole ghost file.
std::optional<Contents> Decode(std::string_view bytes, std::string& error);

uint32_t Crc32(std::string_view bytes);

} // namespace Tarvio::Race::Ghost::GhostFile
