// Where the game finds its data. In order: the --assets option, the TARVIO_ASSETS environment
// variable, ../share/games/tarvio-drift next to the executable (an installed game, wherever its
// prefix was moved), and the source tree's Assets only when the program runs from its build folder. A
// folder named by the option or the variable is the only one tried: a mistyped path is reported,
// never quietly replaced by another copy of the data.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct AssetLookup {
    std::string option;                    // --assets, empty when not given
    std::string environment;               // TARVIO_ASSETS, empty when unset
    std::filesystem::path executable;      // the running program
    std::filesystem::path buildProgramDir; // where the build puts the program
    std::filesystem::path sourceAssets;    // the source tree's Assets
};

struct AssetLookupResult {
    std::filesystem::path folder; // empty when none serves
    std::string error;            // names every folder tried and what is wrong with it
};

// The folders the game cannot run without.
const std::vector<std::string>& RequiredAssetFolders();

AssetLookupResult FindAssets(const AssetLookup& lookup);

// The running program's path (empty when the system does not say).
std::filesystem::path ExecutablePath();
