// tarvio-drift: builds the application from the command line, registers the game's scenes and
// runs it, in a window or headless.
#include "App/AdPreview.h"
#include "App/AssetLookup.h"
#include "App/CommandLine.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/AssetFolder.h"
#include "Engine/Core/LocalClock.h"
#include "Engine/Core/Localization.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/EngineSystems.h"
#include "Engine/Platform/Application.h"
#include "Engine/Render/DrawnFrames.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/Services/AdsMediation.h"
#include "Engine/Services/Haptics.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/Autopilot/AutoplayRun.h"
#include "Runtime/Autopilot/RaceReporter.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Scenes/SceneList.h"
#ifdef __EMSCRIPTEN__
#include "App/PageStateNotice.h"
#endif

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <functional>
#include <string>

#include <unistd.h>

namespace {
// A reset of the progress starts the game over in a fresh process, with the same options; a
// browser page has no process to start (the page reloads instead).
void RestartProgram(char** argv) {
#ifndef __EMSCRIPTEN__
    std::fflush(nullptr);
    ::execv("/proc/self/exe", argv);
    std::fprintf(stderr, "tarvio-drift: cannot start again (%s); start the game once more\n",
                 std::strerror(errno));
#else
    (void)argv;
#endif
}

constexpr const char* FullscreenKey = "Fullscreen";

void SaveFullscreen(bool fullscreen) {
    Engine::SaveStore::Main().SetBool(FullscreenKey, fullscreen);
}

// In a browser the page is the display; the autopilot there runs the fixed frames of a headless
// run, as fast as the page allows, so its races come out as headless ones do.
#ifdef __EMSCRIPTEN__
constexpr bool InBrowser = true;
#else
constexpr bool InBrowser = false;
#endif

// No display to open a window on: play headless instead, as a terminal or CI machine would.
bool DisplayAvailable() {
    if (InBrowser) return true;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}
// With --verbose: when each game state begins on the monotonic clock, to time a start from exec
// (a launcher notes the same clock just before it starts the game).
void LogStateTime(SOArchitecture::StateMachine::StateSO*, SOArchitecture::StateMachine::StateSO* to) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("state %s begins in frame %lld at monotonic %.6f s\n", to ? to->Name().c_str() : "none",
                static_cast<long long>(Engine::Time::FrameCount()),
                static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9);
    std::fflush(stdout);
}
// True once the game state named `state` has been current for `delay` seconds of real time.
std::function<bool()> ScreenshotWhenStateLasted(const std::string& state, double delay) {
    return [state, delay, since = -1.0]() mutable {
        const auto* current = SOArchitecture::StateMachine::StateMachineRunner::GetCurrentState();
        const std::string& name = current ? current->Name() : std::string();
        const bool inState =
            name.size() >= state.size() && name.compare(name.size() - state.size(), state.size(), state) == 0;
        if (!inState) {
            since = -1.0;
            return false;
        }
        if (since < 0.0) since = Engine::Time::RealtimeSinceStartup();
        return Engine::Time::RealtimeSinceStartup() - since >= delay;
    };
}

// The desktop matches the window to its menu entry by the window's class (the entry's
// StartupWMClass) on X11 and by the application id on Wayland: both are the entry's name. A class
// set in the environment is kept.
void UseDesktopIdentity() {
    constexpr const char* appId = "io.tarvio.drift";
    setenv("SDL_VIDEO_X11_WMCLASS", appId, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", appId, 0);
}

// Finds the game's data and points the engine at it; false (the folders tried printed) when none serves.
bool UseAssets(const CommandLine& cl) {
    const char* env = std::getenv("TARVIO_ASSETS");
    const AssetLookupResult found = FindAssets({.option = cl.assetsDir,
                                                .environment = env ? env : "",
                                                .executable = ExecutablePath(),
                                                .buildProgramDir = TARVIO_BUILD_PROGRAM_DIR,
                                                .sourceAssets = TARVIO_SOURCE_ASSETS});
    if (found.folder.empty()) {
        std::fprintf(stderr, "tarvio-drift: %s\n", found.error.c_str());
        return false;
    }
    Engine::AssetFolder::Set(found.folder);
    return true;
}
} // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = ParseCommandLine(argc, argv, error);
    if (!parsed) {
        std::fprintf(stderr, "tarvio-drift: %s; see --help\n", error.c_str());
        return 2;
    }
    CommandLine cl = *parsed;
    if (cl.help || cl.version) {
        std::printf("%s", cl.help ? Usage().c_str() : (VersionText() + "\n").c_str());
        return 0;
    }
    if (!UseAssets(cl)) return 1;
    // The player's saved choice, read with the saved data, wins over the locale.
    Engine::Localization::SetSystemLanguage(Engine::Localization::LanguageOfEnvironment());
    if (!cl.headless && !DisplayAvailable()) {
        std::printf("No display found: playing headless.\n");
        cl.headless = true;
    }

    try {
        Engine::Random::InitState(cl.seed);
        Engine::SaveStore::OpenMain(cl.dataDir.empty() ? Engine::DefaultDataDirectory()
                                                       : std::filesystem::path(cl.dataDir));
        Engine::ApplicationConfig config;
        config.headless = cl.headless;
        config.width = cl.width;
        config.height = cl.height;
        config.iconPath = Engine::AssetFolder::Get("Icons/tarvio-drift-128.png");
        config.maxFrames = cl.frames;
        config.maxSeconds = cl.seconds;
        config.screenshotPath = cl.screenshot;
        config.screenshotFrame = cl.screenshotFrame;
        if (!cl.screenshotState.empty())
            config.screenshotWhen = ScreenshotWhenStateLasted(cl.screenshotState, cl.screenshotDelay);
        config.printFrameStats = cl.frameStats;
        config.racing = [] {
            const auto* current = SOArchitecture::StateMachine::StateMachineRunner::GetCurrentState();
            return current && current->Name() == "GameFlow/States/Gameplay";
        };
        config.fullscreen = cl.fullscreen || Engine::SaveStore::Main().GetBool(FullscreenKey, false);
        config.paced = !cl.unpaced;
        // A scene drawn below full size has a depth buffer of its own; the window's would only
        // keep the stretch off the software driver's fast path.
        config.depthBuffer =
            cl.renderScale >= 100 &&
            !(cl.dynamicScale && cl.width * cl.height >= Engine::DynamicResolution::MinPixels);
        const bool browserAutoplay = InBrowser && cl.autoplay;
        config.fastFixedFrames = browserAutoplay;
        if (!cl.inputScript.empty()) config.inputScript = Engine::InputScript::LoadFile(cl.inputScript);
        config.recordPath = cl.record;
        config.recordHeader = "tarvio-drift session, seed " + std::to_string(cl.seed) +
                              (cl.level > 0 ? ", level " + std::to_string(cl.level) : std::string()) +
                              "\nreplay: tarvio-drift --headless --input-script FILE --seed " +
                              std::to_string(cl.seed) +
                              (cl.level > 0 ? " --level " + std::to_string(cl.level) : std::string()) +
                              " (with the data folder as it was before the session)";
        // A headless run without limits would never end; give it a few minutes of game time. A
        // recorded session ends where it ended.
        const bool scriptEnds = config.inputScript && config.inputScript->HasQuit();
        if (cl.headless && cl.frames < 0 && cl.seconds < 0 && !cl.autoplay && !scriptEnds)
            config.maxFrames = 600;

        Tarvio::GameFlow::GameDataManager::SetStartLevelOverride(cl.level);
        // Headless, recorded and browser autopilot runs live on simulated time: the local clock
        // too advances by the fixed frame.
        if (cl.headless || !cl.record.empty() || browserAutoplay)
            Engine::LocalClock::FollowFrames(Engine::LocalClock::WallSeconds());
        Engine::Services::AdsMediation::SetFillMode(cl.ads == "off"    ? Engine::Services::AdsFillMode::Off
                                                    : cl.ads == "fail" ? Engine::Services::AdsFillMode::Fail
                                                                       : Engine::Services::AdsFillMode::On);
        Scenes::RegisterAll({.verbose = cl.verbose});

        UseDesktopIdentity();
        Engine::Application app(config);
        if (!app.Open()) return 1;
        Engine::InstallSystems({.graphics = !cl.headless, .sound = !cl.headless});
#ifdef __EMSCRIPTEN__
        ConnectPageStateNotice();
#endif
        // Nothing draws a headless run: what only drawing reads is not built.
        Engine::DrawnFrames::Set(!cl.headless);
        // Music decodes when a track first plays: without sound never, with sound only the tracks
        // played (the start does not wait for them, nor the memory hold those not yet played).
        Engine::AudioClips::SetDecodeOnLoad(false);
        Engine::Renderer::SetRenderScale(cl.renderScale);
        Engine::Renderer::SetDynamicRenderScale(cl.dynamicScale);
        if (!cl.headless) Engine::Services::InstallSdlHaptics();
        Corvex::Scripts::Systems::CorvexCore::Initialize({.logStartup = cl.verbose});
        if (cl.verbose)
            SOArchitecture::StateMachine::StateMachineRunner::StateChanged.Add(
                Engine::Delegate<void(SOArchitecture::StateMachine::StateSO*,
                                      SOArchitecture::StateMachine::StateSO*)>(&LogStateTime));
        Engine::Application::FullscreenChanged.Add(Engine::Delegate<void(bool)>(&SaveFullscreen));
        if (cl.autoplay)
            Tarvio::Race::InstallAutoplayRun(
                (cl.headless || browserAutoplay) && cl.frames < 0 && cl.seconds < 0, cl.autoplayLevels);
        else if (!cl.inputScript.empty() || !cl.record.empty())
            // A recorded or replayed session prints each race as the autopilot does, to compare.
            Tarvio::Race::RaceReporter::Install([](const Tarvio::Race::RaceRecord& record) {
                std::printf("race: %s\n", record.Describe().c_str());
                std::fflush(stdout);
            });
        if (!cl.adPreview.empty()) App::InstallAdPreview(cl.adPreview);
        Engine::SceneManager::LoadSceneAsync(Scenes::FirstScene(), Engine::LoadSceneMode::Single);
        // After the last frame (in a browser, from inside it: the page calls every frame).
        return app.Run([&cl, argv](int status) {
            // Scenes go while the routines and tweens they own can still be stopped, and before
            // the systems free the GPU and sound resources the scene's components draw and play with.
            Engine::SceneManager::Reset();
            Engine::ShutdownSystems();
            std::printf("tarvio-drift: ran %lld frames (%s)\n",
                        static_cast<long long>(Engine::Time::FrameCount()),
                        cl.headless ? "headless" : "window");
            if (status == 0 && Engine::Application::RestartRequested()) RestartProgram(argv);
            return status;
        });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarvio-drift: %s\n", e.what());
        return 1;
    }
}
