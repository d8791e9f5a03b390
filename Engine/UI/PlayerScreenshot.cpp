/*
 * On F12 in the render phase, a shot is taken at once: a folder is chosen, an unused file name is
 * made in it, and the screen-sized image is written there. The outcome goes out through one of two
 * events carrying the path. The folder search takes its inputs as arguments, so only the caller
 * touches the environment and the save store.
 */
#include "Engine/UI/PlayerScreenshot.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screenshot.h"
#include "Engine/Save/SaveStore.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

namespace Engine::UI {

namespace {
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    // A null from getenv must not reach the string constructor, so unset and empty variables look
    // the same to callers.
    return value ? value : "";
}

bool IsFolder(const std::filesystem::path& path) {
    // The error_code overload returns false on a failed lookup instead of throwing, so an
    // unreadable path just moves the search on.
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

// tarvio-drift-20270103-235012.png, with -2, -3... when several shots land in one second.
std::filesystem::path FreeName(const std::filesystem::path& folder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::ostringstream base;
    base << "tarvio-drift-" << stamp;
    std::filesystem::path path = folder / (base.str() + ".png");
    std::error_code error;
    // Numbering starts at 2 because the plain name counts as the first shot; the search stops at
    // -99.
    for (int n = 2; std::filesystem::exists(path, error) && n < 100; ++n) {
        std::ostringstream numbered;
        numbered << base.str() << '-' << n << ".png";
        path = folder / numbered.str();
    }
    return path;
}
} // namespace

std::string PlayerScreenshot::PicturesDirFromUserDirs(const std::string& text, const std::string& home) {
    std::istringstream lines(text);
    std::string line;
    std::string found;
    while (std::getline(lines, line)) {
        const std::string key = "XDG_PICTURES_DIR=";
        // Leading blanks are allowed, but a line commented out with # fails the comparison.
        const size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line.compare(at, key.size(), key) != 0) continue;
        std::string value = line.substr(at + key.size());
        // The value is quoted: "$HOME/Pictures" or "/absolute/path".
        if (value.size() < 2 || value.front() != '"') continue;
        const size_t end = value.find('"', 1);
        if (end == std::string::npos) continue;
        value = value.substr(1, end - 1);
        // With home "/home/x", "$HOME/Pictures" loses its first five characters and becomes
        // "/home/x/Pictures". Without a home the line is skipped, keeping any earlier match.
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty()) continue;
            value = home + value.substr(5);
        } else if (value.empty() || value.front() != '/') {
            continue;
        }
        // No break here: the last valid assignment wins, as it would if a shell read the file.
        found = value;
    }
    return found;
}

std::filesystem::path PlayerScreenshot::Folder(const std::string& home, const std::string& configHome,
                                               const std::string& picturesFromEnvironment,
                                               const std::filesystem::path& dataFolder) {
    if (IsFolder(picturesFromEnvironment)) return picturesFromEnvironment;
    const std::filesystem::path config =
        !configHome.empty()
            ? std::filesystem::path(configHome)
            : (home.empty() ? std::filesystem::path() : std::filesystem::path(home) / ".config");
    if (!config.empty()) {
        std::ifstream file(config / "user-dirs.dirs");
        std::stringstream text;
        // A file that did not open adds no characters, so the parser returns an empty string and
        // the search falls through.
        text << file.rdbuf();
        const std::string pictures = PicturesDirFromUserDirs(text.str(), home);
        if (IsFolder(pictures)) return pictures;
    }
    if (!home.empty() && IsFolder(std::filesystem::path(home) / "Pictures"))
        return std::filesystem::path(home) / "Pictures";
    return dataFolder;
}

std::string PlayerScreenshot::TakeNow() {
    // A save path without a directory part has an empty parent, which the current directory
    // replaces below.
    const std::filesystem::path dataFolder = SaveStore::Main().File().parent_path();
    const std::filesystem::path folder =
        Folder(Env("HOME"), Env("XDG_CONFIG_HOME"), Env("XDG_PICTURES_DIR"),
               dataFolder.empty() ? std::filesystem::current_path() : dataFolder);
    const std::string path = FreeName(folder).string();
    if (!WriteScreenshot(path, Screen::Width(), Screen::Height())) {
        Failed.Invoke(path);
        return {};
    }
    Taken.Invoke(path);
    return path;
}

void PlayerScreenshot::Install() {
    // Added after the drawing hooks, so it reads the finished frame.
    FrameLoop::AddHook(FramePhase::Render, [] {
        if (Input::RawKeyDown(Key::F12)) TakeNow();
    });
}

} // namespace Engine::UI
