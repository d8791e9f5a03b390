// Reading and checking level files. A file that is malformed (bad JSON, a broken link, a tile of
// unknown type, a path without start or finish, a race line that is not closed) is refused with
// a LevelFileError whose message names the file and the tile or field. A path's tiles must close
// into a loop through the finish back to the start, since laps continue past the finish.
#pragma once

#include "Runtime/Levels/Data/LevelFile.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>

namespace Tarvio::Levels {

class LevelFileReader {
public:
    static LevelFile ReadFile(const std::filesystem::path& path);
    // `sourceName` names the text in errors.
    static LevelFile Parse(const std::string& text, const std::string& sourceName);
    static LevelFile FromJson(const nlohmann::json& json, const std::string& sourceName);
    // Throws when the structure does not hold together (links, paths, race line).
    static void Validate(const LevelFile& level, const std::string& sourceName);
};

class LevelFileWriter {
public:
    static nlohmann::json ToJson(const LevelFile& level);
    // Throws LevelFileError when the file cannot be written.
    static void WriteFile(const LevelFile& level, const std::filesystem::path& path);
};

} // namespace Tarvio::Levels
