// The options of the tarvio-drift program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct CommandLine {
    bool headless = false;
    bool headlessAsked = false;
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
    int64_t autoplayLevels = 0;
    std::string ads = "on"; // on, off or fail
    std::string adPreview;  // empty, interstitial or rewarded
    bool frameStats = false;
    bool unpaced = false;
    int renderScale = 100;     // percent of the window's pixels the 3D scene is drawn at
    bool dynamicScale = false; // lowered and raised with the frame's busy time
    bool verbose = false;
    bool help = false;
};

const char* Usage();
// Nothing (with the problem in `error`) when an option is unknown or its value is bad.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error);
