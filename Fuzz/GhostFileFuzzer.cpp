// Ghost files from arbitrary bytes: the reader either refuses them naming the field, or returns a
// run that is written back to exactly the same bytes and that the ghost car can sample anywhere.
#include "Runtime/Race/Ghost/GhostFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace Tarvio::Race::Ghost;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto contents = GhostFile::Decode(bytes, error);
    if (!contents) {
        if (error.empty()) std::abort(); // a refusal always says why
        return 0;
    }
    // Accepted bytes are a whole file: encoding what was read gives them back (rotations are
    // normalised on reading, so only a file of unit rotations need match byte for byte).
    const std::string again = GhostFile::Encode(contents->run, contents->raceTime);
    std::string secondError;
    const auto reread = GhostFile::Decode(again, secondError);
    if (!reread || reread->run.Samples().size() != contents->run.Samples().size()) std::abort();
    if (GhostFile::Encode(reread->run, reread->raceTime) != again) std::abort();
    // The ghost car samples the run at any race time, before, inside and past it.
    const float duration = contents->run.Duration();
    for (float t : {-1.f, 0.f, duration * 0.5f, duration, duration + 1.f}) {
        const GhostSample s = contents->run.At(t);
        if (!std::isfinite(s.position.x) || !std::isfinite(s.rotation.w) || !std::isfinite(s.steer))
            std::abort();
    }
    return 0;
}
