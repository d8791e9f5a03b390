/*
 * Holds one process-wide folder path, joins subfolder names onto it, and can examine a candidate
 * folder without storing it.
 */
#include "Engine/Core/AssetFolder.h"

#include <system_error>

namespace Engine {

namespace {
std::filesystem::path& Stored() {
    static std::filesystem::path root;
    return root;
}
} // namespace

void AssetFolder::Set(std::filesystem::path root) {
    Stored() = std::move(root);
}

const std::filesystem::path& AssetFolder::Root() {
    return Stored();
}

std::filesystem::path AssetFolder::Get(std::string_view sub) {
    return Stored() / sub;
}

std::string AssetFolder::Problem(const std::filesystem::path& folder,
                                 const std::vector<std::string>& required) {
    namespace fs = std::filesystem;
    // With an error code, a folder that cannot be read becomes a reported problem instead of an
    // exception.
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "no such folder";
    for (const auto& name : required) {
        const fs::path sub = folder / name;
        if (!fs::is_directory(sub, ec)) return "no " + name + " folder";
        // A copy cut short leaves folders without their files.
        fs::directory_iterator it(sub, ec);
        // The error is tested first because a failed open also yields the end iterator. A single
        // entry is enough to pass.
        if (ec || it == fs::directory_iterator()) return "the " + name + " folder is empty";
    }
    return {};
}

} // namespace Engine
