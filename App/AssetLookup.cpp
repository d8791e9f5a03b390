/*
 * Lists the folders that may hold the game's data, checks them in order and returns the first with
 * every required folder and no dangling link. Candidates makes the list,
 * Engine::AssetFolder::Problem and BrokenLink test each entry, and FindAssets joins the reasons
 * for each refusal into one error. A result carries either a folder or an error, so callers test
 * the folder for empty.
 */
#include "App/AssetLookup.h"

#include "Engine/Core/AssetFolder.h"

#include <system_error>

namespace fs = std::filesystem;

const std::vector<std::string>& RequiredAssetFolders() {
    static const std::vector<std::string> folders = {"Resources", "Levels", "Models", "Sounds", "Fonts"};
    return folders;
}

namespace {
struct Candidate {
    fs::path folder;
    const char* origin;
};

// An empty path matches nothing, and a path that does not exist gives false through ec instead of
// an exception.
bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return !a.empty() && !b.empty() && fs::equivalent(a, b, ec);
}

// An installed data folder links its fonts to the system's copies: a link whose file is gone (the
// font package removed) is named rather than found missing at the first text drawn.
std::string BrokenLink(const fs::path& folder) {
    // With ec an unreadable folder lists as empty instead of throwing. fs::exists follows the
    // link, so false means its target is gone; a relative target is read from the link's own
    // folder.
    std::error_code ec;
    for (const auto& name : RequiredAssetFolders())
        for (const auto& entry : fs::directory_iterator(folder / name, ec))
            if (entry.is_symlink(ec) && !fs::exists(entry.path(), ec))
                return name + "/" + entry.path().filename().string() + " links to the missing " +
                       (entry.path().parent_path() / fs::read_symlink(entry.path(), ec))
                           .lexically_normal()
                           .string();
    return {};
}

std::vector<Candidate> Candidates(const AssetLookup& lookup) {
    std::error_code ec;
    if (!lookup.option.empty()) return {{fs::absolute(lookup.option, ec), "--assets"}};
    if (!lookup.environment.empty()) return {{fs::absolute(lookup.environment, ec), "TARVIO_ASSETS"}};
    std::vector<Candidate> out;
    const fs::path bin = lookup.executable.parent_path();
    // Normalised as text: /usr/games/../share/games/tarvio-drift becomes
    // /usr/share/games/tarvio-drift.
    if (!bin.empty())
        out.push_back(
            {(bin / ".." / "share" / "games" / "tarvio-drift").lexically_normal(), "next to the program"});
    if (SameFolder(bin, lookup.buildProgramDir)) out.push_back({lookup.sourceAssets, "source tree"});
    return out;
}
} // namespace

AssetLookupResult FindAssets(const AssetLookup& lookup) {
    const std::vector<Candidate> candidates = Candidates(lookup);
    std::string tried;
    for (const auto& c : candidates) {
        std::string problem = Engine::AssetFolder::Problem(c.folder, RequiredAssetFolders());
        if (problem.empty()) problem = BrokenLink(c.folder);
        if (problem.empty()) return {c.folder, {}};
        tried += "\n  " + c.folder.string() + " (" + c.origin + "): " + problem;
    }
    // Reached when neither the option nor the variable is set and the executable path has no
    // parent folder, as when ExecutablePath returns an empty path.
    if (candidates.empty()) tried = "\n  (none: the program's own path is unknown)";
    return {{},
            "no complete assets folder found; tried:" + tried +
                "\nReinstall the game, or point --assets or TARVIO_ASSETS at its data folder."};
}

fs::path ExecutablePath() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}
