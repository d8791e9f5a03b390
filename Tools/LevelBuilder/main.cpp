// level-builder: turns the compact level descriptions (Tools/LevelBuilder/Descriptions/*.json)
// into the game's level files (Assets/Levels/*.json); prints each level's length and bend radii.
// With --preview it instead draws a built level into a PNG, from above or from the start line.
//   level-builder [--descriptions DIR] [--levels DIR]
//   level-builder --preview LEVEL.json OUT.png [--from-start]
#include "Engine/Core/SceneManager.h"
#include "Runtime/Levels/Authoring/LevelAuthoring.h"
#include "Runtime/Levels/Data/LevelFileReader.h"
#include "Tools/LevelBuilder/Preview.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Exit codes are 0 for success, 1 when a preview or a build fails and 2 for bad arguments. The
// default descriptions directory is found through the parent of the asset directory, so
// TARVIO_ASSET_DIR must not end in a slash: parent_path() would then only strip the slash.
int main(int argc, char** argv) {
    const fs::path assets(TARVIO_ASSET_DIR);
    fs::path descriptions = assets.parent_path() / "Tools/LevelBuilder/Descriptions";
    fs::path levels = assets / "Levels";
    // Preview mode is recognised only as the first argument with both paths present. With fewer
    // arguments control falls through to the loop below, which doesn't know --preview and prints
    // the usage.
    if (argc >= 4 && !std::strcmp(argv[1], "--preview")) {
        const bool fromStart = argc >= 5 && !std::strcmp(argv[4], "--from-start");
        return LevelBuilder::WritePreview(argv[2], argv[3],
                                          fromStart ? LevelBuilder::PreviewView::Start
                                                    : LevelBuilder::PreviewView::Overview)
                   ? 0
                   : 1;
    }
    for (int i = 1; i < argc; ++i) {
        // An option given as the last argument has no value to take, so it ends in the usage
        // branch instead of reading past argv.
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--descriptions") && hasValue)
            descriptions = argv[++i];
        else if (!std::strcmp(argv[i], "--levels") && hasValue)
            levels = argv[++i];
        else {
            std::fprintf(stderr, "usage: level-builder [--descriptions DIR] [--levels DIR]\n"
                                 "       level-builder --preview LEVEL.json OUT.png [--from-start]\n");
            return 2;
        }
    }
    // One try spans the whole batch: the first description that throws ends the run, and levels
    // written before it stay on disk.
    try {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(descriptions))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        // Directory iteration has no specified order; sorting keeps the build order and the
        // printed report the same from run to run.
        std::sort(files.begin(), files.end());
        fs::create_directories(levels);
        for (const auto& file : files) {
            const auto description = Tarvio::Levels::LevelDescriptionReader::ReadFile(file);
            Engine::Scene* scene = Engine::SceneManager::CreateScene("Authoring " + description.name);
            const auto built =
                Tarvio::Levels::LevelAuthoring::Build(description, *scene, file.generic_string());
            // The output is named after the description's own name, not its file name, so names
            // must be unique across the directory or a later level replaces an earlier one.
            const fs::path out = levels / (description.name + ".json");
            // What is written must read back as a sound level.
            Tarvio::Levels::LevelFileReader::FromJson(Tarvio::Levels::LevelFileWriter::ToJson(built.file),
                                                      out.generic_string());
            // Writing comes after the read-back, so an exception there leaves the existing level
            // file untouched.
            Tarvio::Levels::LevelFileWriter::WriteFile(built.file, out);
            std::string radii;
            for (float r : built.radii) {
                // The cast drops the fraction while the tightest bend is rounded by %.0f: a radius
                // of 42.7 is listed as 42 but reported as 43.
                radii += ' ';
                radii += std::to_string(static_cast<int>(r));
            }
            // A level without bends has no minimum to dereference, so it reports 0.
            const float tightest =
                built.radii.empty() ? 0.f : *std::min_element(built.radii.begin(), built.radii.end());
            std::printf("%s: %zu tiles, length %.1f m, tightest bend %.0f m, bend radii:%s (stretch %+.1f m, "
                        "%+.1f m)\n",
                        description.name.c_str(), built.file.tiles.size(), built.totalLength, tightest,
                        radii.c_str(), built.stretchedBy[0], built.stretchedBy[1]);
        }
        Engine::SceneManager::Reset();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "level-builder: %s\n", e.what());
        return 1;
    }
    return 0;
}
