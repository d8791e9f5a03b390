// Hooks the engine's systems into the frame loop: tweens after the frame update, and (as they
// arrive) physics after each fixed update, the camera brain after late update, and the 3D and
// interface renderers in the render phase when there is a window.
#pragma once

namespace Engine {

struct SystemsOptions {
    bool graphics = false; // a GL context is current
    bool sound = false;    // open the sound device
};

// Clears the frame loop's hooks and installs the systems; call once at start-up (and in tests).
void InstallSystems(SystemsOptions options = {});

// Frees what the systems hold on the GPU and the sound device; call while the window and its GL
// context still exist (before the application closes).
void ShutdownSystems();

} // namespace Engine
