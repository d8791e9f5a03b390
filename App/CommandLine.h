// The options of the tarvio-drift program. One table (App/OptionTable.h) drives the parsing, its
// errors, --help and the man page.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    int64_t frames = -1;
    double seconds = -1;
    std::string dataDir;
    std::string assetsDir;
    uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    std::string screenshot;
    int64_t screenshotFrame = 90;
    std::string screenshotState;
    double screenshotDelay = 0.5;
    std::string inputScript;
    std::string record;
    bool fullscreen = false;
    int level = 0; // 0: the saved level
    bool autoplay = false;
    int autoplayLevels = 0;
    std::string ads = "on"; // on, off or fail
    std::string adPreview;  // empty, interstitial or rewarded
    bool frameStats = false;
    bool unpaced = false;
    int renderScale = 100;     // percent of the window's pixels the 3D scene is drawn at
    bool dynamicScale = false; // lowered and raised with the frame's busy time
    bool verbose = false;
    bool help = false;
    bool version = false;
};

// "tarvio-drift 1.2.3".
std::string VersionText();
// The text of --help: every option of the table and the input script format.
std::string Usage();
// Nothing (with the problem, one line, in `error`) when an option is unknown or its value is bad.
// Options are `--name value` or `--name=value`.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error);
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
