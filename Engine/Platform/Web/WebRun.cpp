// The web backend's run: the browser calls a frame from each animation frame
// (emscripten_set_main_loop); the fixed-step frame loop inside is the same as the desktop's. The
// autopilot runs as many fixed frames as fit in a display frame, drawing only the last. A hidden
// page is the focus loss and pause the desktop window reports, told at once (no animation frame
// runs while hidden), and the data folder is copied into IndexedDB after every durable change.
#include "Engine/Core/Log.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Web/WebPage.h"
#include "Engine/Save/AtomicFile.h"

#include <SDL.h>
#include <emscripten.h>

#include <exception>

namespace Engine {

namespace {
namespace WebPage = Platform::WebPage;

// Time (ms) the autopilot's frames may take of one display frame, before the one drawn.
constexpr double FastFrameBudgetMs = 24.0;
// The analytics log is appended to, not replaced: its lines reach IndexedDB this often too.
constexpr double StorageSyncPeriodMs = 10000.0;

struct WebRun {
    Application* app = nullptr;
    std::function<int(int)> finish;
    std::function<bool(bool)> frame;
    std::function<int()> end;
    bool fast = false;
    bool visible = true;
    bool windowFocused = true;
    bool focused = true;
    double lastSync = 0.0;
};
WebRun g_run;

void EndWith(int status) {
    emscripten_cancel_main_loop();
    WebPage::SyncStorage();
    const int code = g_run.finish ? g_run.finish(status) : status;
    WebPage::SyncStorage();
    // A page has no process to start again: it loads itself again, once its files are kept.
    if (code == 0 && Application::RestartRequested())
        WebPage::ReloadWhenStored();
    else
        emscripten_force_exit(code);
}

void Frame() {
    try {
        WebPage::FollowCanvas();
        bool more = true;
        if (g_run.fast) {
            const double start = emscripten_get_now();
            while (more && emscripten_get_now() - start < FastFrameBudgetMs)
                more = g_run.frame(false);
        }
        if (more) more = g_run.frame(true);
        if (const double now = emscripten_get_now(); now - g_run.lastSync >= StorageSyncPeriodMs) {
            g_run.lastSync = now;
            WebPage::SyncStorage();
        }
        if (!more) EndWith(g_run.end());
    } catch (const std::exception& e) {
        Log::Error(std::string("The game stopped: ") + e.what());
        EndWith(1);
    }
}
} // namespace

int Application::LoopFrames(std::function<int(int)> finish) {
    g_run.app = this;
    g_run.finish = std::move(finish);
    g_run.frame = [this](bool draw) { return RunFrame(draw); };
    g_run.end = [this] { return EndRun(run_.status); };
    g_run.fast = config_.fastFixedFrames;
    g_run.lastSync = emscripten_get_now();
    AtomicFile::SetDurableHook(&WebPage::SyncStorage);
    // Focus and visibility are handled as SDL reports them, not when the next frame polls: a
    // hidden page runs no frames, and the game must pause, flush and save before that.
    SDL_SetEventFilter(
        [](void*, SDL_Event* e) -> int {
            if (e->type != SDL_WINDOWEVENT) return 1;
            WebRun& run = g_run;
            switch (e->window.event) {
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_HIDDEN:
                run.visible = e->window.event == SDL_WINDOWEVENT_SHOWN;
                PauseChanged.Invoke(!run.visible);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                run.windowFocused = e->window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                break;
            default:
                return 1;
            }
            if (const bool focused = run.visible && run.windowFocused; focused != run.focused) {
                run.focused = focused;
                run.app->OnFocus(focused);
            }
            if (!run.visible) WebPage::SyncStorage();
            return 0;
        },
        nullptr);
    // The browser calls each frame from now on; this call does not return.
    emscripten_set_main_loop(&Frame, 0, 1);
    return 0;
}

std::filesystem::path DefaultDataDirectory() {
    return WebPage::DataFolder;
}

} // namespace Engine
