// Level files from arbitrary bytes: the reader either refuses them with a LevelFileError or
// returns a level that, written and read again, is exactly the same level.
#include "Runtime/Levels/Data/LevelFileReader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace Tarvio::Levels;

namespace {

// Exact, unlike the game's tolerant comparisons: the round trip must not move anything at all.
bool Same(float a, float b) {
    // The byte comparison lets a NaN match an identical NaN, which == never does; == lets 0 and -0
    // match, whose bytes differ.
    return std::memcmp(&a, &b, sizeof a) == 0 || a == b;
}
bool Same(Engine::Vector3 a, Engine::Vector3 b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
}
bool Same(const Engine::TrackPoint& a, const Engine::TrackPoint& b) {
    return Same(a.position, b.position) && Same(a.normal, b.normal) && Same(a.size, b.size) &&
           Same(a.color.r, b.color.r) && Same(a.color.g, b.color.g) && Same(a.color.b, b.color.b) &&
           Same(a.color.a, b.color.a) && Same(a.backHandle, b.backHandle) &&
           Same(a.forwardHandle, b.forwardHandle);
}
// Declared ahead of SameList because the template finds overloads in this unnamed namespace only
// if they are visible where it is defined.
bool Same(const LevelFileTile& a, const LevelFileTile& b);
bool Same(const LevelFilePath& a, const LevelFilePath& b);
bool Same(const LevelFileProps& a, const LevelFileProps& b);
// Order counts, and the size check comes first so that `b` is never indexed past its end.
template <class T> bool SameList(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i], b[i])) return false;
    return true;
}
bool Same(const LevelFileTile& a, const LevelFileTile& b) {
    return a.id == b.id && a.name == b.name && a.type == b.type && Same(a.position, b.position) &&
           Same(a.rotation.x, b.rotation.x) && Same(a.rotation.y, b.rotation.y) &&
           Same(a.rotation.z, b.rotation.z) && Same(a.rotation.w, b.rotation.w) &&
           SameList(a.points, b.points) && a.next == b.next && a.previous == b.previous;
}
bool Same(const LevelFilePath& a, const LevelFilePath& b) {
    return a.name == b.name && a.tiles == b.tiles;
}
bool Same(const LevelFileProps& a, const LevelFileProps& b) {
    return a.tile == b.tile && a.prefab == b.prefab && a.countMin == b.countMin && a.countMax == b.countMax &&
           Same(a.sideOffset, b.sideOffset);
}
// A field left out of these comparisons could change in the round trip unnoticed, so a new field
// in the level format needs a line here too.
bool Same(const LevelFile& a, const LevelFile& b) {
    return a.name == b.name && SameList(a.tiles, b.tiles) && SameList(a.paths, b.paths) &&
           SameList(a.raceLine, b.raceLine) && a.raceLineClosed == b.raceLineClosed &&
           a.finishLine.tile == b.finishLine.tile && Same(a.finishLine.position, b.finishLine.position) &&
           Same(a.finishLine.forward, b.finishLine.forward) && SameList(a.props, b.props);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built with an explicit length, so zero bytes inside the input reach the parser instead of
    // ending the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    LevelFile level;
    // Only LevelFileError counts as a refusal. Another exception type leaves this function
    // uncaught, which the fuzzer reports as a crash.
    try {
        level = LevelFileReader::Parse(text, "fuzz.json");
    } catch (const LevelFileError&) {
        return 0;
    }
    // Anything accepted must be written and read back unchanged.
    const LevelFile again = LevelFileReader::Parse(LevelFileWriter::ToJson(level).dump(), "fuzz-again.json");
    // The second Parse stands outside the try, so refusing the writer's own output ends the run
    // just as a difference does here.
    if (!Same(level, again)) std::abort();
    return 0;
}
