// The folder the game's data is read from: Resources, Levels, Models, Sounds, Fonts and Icons lie
// below it. The program sets it once at start, before anything loads; every library that reads a
// kind of file looks in its subfolder unless told another folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AssetFolder {
public:
    static void Set(std::filesystem::path root);
    // Empty until set: files are then looked up relative to the working directory.
    static const std::filesystem::path& Root();
    // Root() / sub.
    static std::filesystem::path Get(std::string_view sub);

    // Why `folder` cannot serve as the asset folder ("no such folder", "no Models folder", "the
    // Sounds folder is empty"); empty when every entry of `required` is a folder holding files.
    static std::string Problem(const std::filesystem::path& folder, const std::vector<std::string>& required);
};

} // namespace Engine
