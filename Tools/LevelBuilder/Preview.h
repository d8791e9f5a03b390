// A picture of a level as the game builds it, for checking a level by eye: the location scene
// drawn offscreen, seen from above the whole loop or from behind the start line.
#pragma once

#include <filesystem>

namespace LevelBuilder {

enum class PreviewView { Overview, Start };

// False (with the reason on stderr) when there is no offscreen context or the file cannot be written.
bool WritePreview(const std::filesystem::path& levelFile, const std::filesystem::path& png, PreviewView view);

} // namespace LevelBuilder
