// The debug console and frame-rate counter drawn with Dear ImGui through its SDL2 and OpenGL 3
// backends, over everything else the frame draws.
#include "Engine/Core/AssetFolder.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Screen.h"
#include "Engine/Platform/Application.h"
#include "Engine/Render/ShaderVersion.h"
#include "Engine/Services/DebugConsole.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace Engine::Services {

class DebugConsoleOverlay {
public:
    static inline bool installed = false;
    static inline bool fontLoaded = false;

    static bool FilterEvent(const void* sdlEvent) {
        const auto* e = static_cast<const SDL_Event*>(sdlEvent);
        // ImGui sees each event even while the console is closed, so its view of pointer and keys
        // is current when it opens.
        ImGui_ImplSDL2_ProcessEvent(e);
        if (!DebugConsole::IsOpen()) return false;
        const ImGuiIO& io = ImGui::GetIO();
        switch (e->type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            // True only while ImGui wants the pointer, so a click beside the console is left to
            // the game. Motion events take the default branch and are not claimed.
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            return false;
        }
    }

    static void Draw() {
        // Nothing shown, nothing built: the font, its atlas and the drawing's programs wait for
        // the console or the counter to be shown first (most runs never show either).
        if (!DebugConsole::IsOpen() && !DebugConsole::FrameRateCounterVisible()) return;
        if (!fontLoaded) {
            const std::filesystem::path font = AssetFolder::Get("Fonts") / "DejaVuSans.ttf";
            if (std::filesystem::exists(font))
                ImGui::GetIO().Fonts->AddFontFromFileTTF(font.string().c_str(), 17.f);
            fontLoaded = true;
        }
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        // Sized to the window, so it reads on a phone as on a desktop.
        const float scale =
            std::max(1.f, static_cast<float>(std::min(Screen::Width(), Screen::Height())) / 720.f);
        ImGui::GetIO().FontGlobalScale = scale;
        if (DebugConsole::FrameRateCounterVisible()) DrawFrameRateCounter(scale);
        if (DebugConsole::IsOpen()) DrawConsole(scale);
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }

    // Bottom right, where no HUD panel stands (level and points top left, clock top centre, laps
    // top right), so the counter never covers what the player reads.
    static void DrawFrameRateCounter(float scale) {
        ImGui::SetNextWindowPos({static_cast<float>(Screen::Width()) - 8.f * scale,
                                 static_cast<float>(Screen::Height()) - 8.f * scale},
                                ImGuiCond_Always, {1.f, 1.f});
        ImGui::SetNextWindowBgAlpha(0.55f);
        const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                       ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing |
                                       ImGuiWindowFlags_NoNav;
        if (ImGui::Begin("Frame Rate", nullptr, flags)) {
            const float fps = ImGui::GetIO().Framerate;
            const ImVec4 colour = fps >= 55.f   ? ImVec4(0.4f, 1.f, 0.5f, 1.f)
                                  : fps >= 30.f ? ImVec4(1.f, 0.85f, 0.3f, 1.f)
                                                : ImVec4(1.f, 0.4f, 0.4f, 1.f);
            ImGui::TextColored(colour, "%.0f FPS", fps);
            ImGui::Text("%.2f ms", fps > 0.f ? 1000.f / fps : 0.f);
        }
        ImGui::End();
    }

    static void DrawConsole(float scale) {
        const ImVec2 size{420.f * scale, 0.f};
        ImGui::SetNextWindowPos(
            {static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f},
            ImGuiCond_Appearing, {0.5f, 0.5f});
        ImGui::SetNextWindowSize(size, ImGuiCond_Appearing);
        bool open = true;
        if (ImGui::Begin("Debug Console", &open,
                         ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse)) {
            ImGui::TextDisabled("Actions");
            for (const auto& action : std::vector(DebugConsole::actions_))
                if (ImGui::Button(action.name.c_str(), {-1.f, 0.f})) DebugConsole::RunAction(action.name);
            if (!DebugConsole::report_.empty()) ImGui::TextUnformatted(DebugConsole::report_.c_str());
            ImGui::Separator();
            ImGui::TextDisabled("Variables");
            for (const auto& variable : std::vector(DebugConsole::variables_)) {
                int value = variable.value;
                if (ImGui::InputInt(variable.name.c_str(), &value))
                    DebugConsole::ChangeIntVariable(variable.name, value);
            }
            ImGui::Separator();
            bool counter = DebugConsole::FrameRateCounterVisible();
            if (ImGui::Checkbox("Frame-rate counter", &counter))
                DebugConsole::SetFrameRateCounterVisible(counter);
            ImGui::TextDisabled("` opens and closes this console");
        }
        ImGui::End();
        if (!open) DebugConsole::Close();
    }
};

void DebugConsole::InstallOverlay() {
    Application* app = Application::Current();
    if (DebugConsoleOverlay::installed || !app || !app->Window()) return;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // No imgui.ini next to the game: the console places itself each run.
    io.IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 8.f;
    style.FrameRounding = 6.f;
    style.WindowPadding = {14.f, 12.f};
    style.ItemSpacing = {8.f, 8.f};
    ImGui_ImplSDL2_InitForOpenGL(app->Window(), app->GlContext());
    // The version line alone: the backend adds its own precision.
    ImGui_ImplOpenGL3_Init(TARVIO_GLSL_VERSION_LINE);
    Application::SetEventFilter(&DebugConsoleOverlay::FilterEvent);
    FrameLoop::AddHook(FramePhase::Render, &DebugConsoleOverlay::Draw);
    DebugConsoleOverlay::installed = true;
}

bool DebugConsole::OverlayInstalled() {
    return DebugConsoleOverlay::installed;
}

void DebugConsole::ShutdownOverlay() {
    if (!DebugConsoleOverlay::installed) return;
    Application::SetEventFilter(nullptr);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    DebugConsoleOverlay::installed = false;
    DebugConsoleOverlay::fontLoaded = false;
}

} // namespace Engine::Services
