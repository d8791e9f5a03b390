// The desktop runs its frames in a loop of its own, paced by the display or by sleeping.
#include "Engine/Platform/Application.h"

#include <cstdlib>

namespace Engine {

int Application::LoopFrames(std::function<int(int)> finish) {
    while (RunFrame(true)) {
    }
    const int status = EndRun(run_.status);
    return finish ? finish(status) : status;
}

std::filesystem::path DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "tarvio-drift";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tarvio-drift";
    return std::filesystem::current_path() / "tarvio-data";
}

} // namespace Engine
