// The ghost files of the best runs, one a level, in the "ghosts" folder beside the save file:
// ghosts/level_<index>.bin, by the index of the level description (as the best times are kept).
// Written like the save file (temporary file, flush, rename); a file that cannot be read is
// ignored with one warning naming the file and the field, and moved aside, never written over.
#pragma once

#include "Runtime/Race/Ghost/GhostFile.h"

#include <filesystem>
#include <optional>

namespace Tarvio::Race::Ghost {

class GhostStore {
public:
    explicit GhostStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Beside the game's save file; nothing when the save store keeps its values in memory only.
    static std::optional<GhostStore> ForMainSave();

    std::filesystem::path FileFor(int raceLevelIndex) const;
    const std::filesystem::path& Folder() const { return folder_; }

    // The stored run of the level; nothing when there is none or it is unreadable.
    std::optional<GhostFile::Contents> Load(int raceLevelIndex) const;
    // False, with an error logged, when the file could not be written; the old one stays whole.
    bool Store(int raceLevelIndex, const GhostRun& run, float raceTime) const;

private:
    // True when it was moved; warns either way.
    bool SetAside(const std::filesystem::path& file, const std::string& why) const;
    // True when `file` is missing or a readable ghost file, or was unreadable and is now aside.
    bool MayReplace(const std::filesystem::path& file) const;

    std::filesystem::path folder_;
};

} // namespace Tarvio::Race::Ghost
