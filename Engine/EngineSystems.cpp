/*
 * Connects the engine's systems to the frame loop and takes them down again. Installing starts
 * from an empty hook list, so a second call does not double the hooks added here.
 */
#include "Engine/EngineSystems.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Render/CameraBrain.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Services/DebugConsole.h"
#include "Engine/Tween/TweenRunner.h"
#include "Engine/UI/PlayerScreenshot.h"
#include "Engine/UI/UiSystem.h"

namespace Engine {

void InstallSystems(SystemsOptions options) {
    FrameLoop::ClearHooks();
    FrameLoop::AddHook(FramePhase::AfterUpdate,
                       [] { TweenRunner::Tick(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    InstallPhysicsHooks();
    CameraBrain::InstallHooks();
    if (options.sound) AudioSystem::BeginOpenDevice();
    // Hooked even without sound, and fed unscaled time so the time scale does not slow it.
    FrameLoop::AddHook(FramePhase::AfterLateUpdate, [] { AudioSystem::Update(Time::UnscaledDeltaTime()); });
    if (options.graphics) Renderer::InstallFrameHook();
    UI::UiSystem::Install(options.graphics);
    if (options.graphics) Renderer::InstallFadeHook();     // over the interface too
    if (options.graphics) UI::PlayerScreenshot::Install(); // of the whole frame, once drawn
}

void ShutdownSystems() {
    // Hooks go first, so no frame callback is left to reach a renderer or device already shut
    // down.
    FrameLoop::ClearHooks();
    Services::DebugConsole::ShutdownOverlay();
    Renderer::Shutdown();
    AudioSystem::CloseDevice();
}

} // namespace Engine
