// A local stand-in for a social SDK: it initialises a short while after it is asked to (real
// time) and counts the app activations reported to it. Nothing leaves the machine.
#pragma once

#include <functional>

namespace Engine::Services {

class SocialSdk {
public:
    static constexpr float InitializeSeconds = 0.5f;

    static bool IsInitialized();
    // `completed` runs once the SDK is ready, on the main thread, in a later frame.
    static void Initialize(std::function<void()> completed);
    static void ActivateApp();
    static int ActivationCount();

    // Time passes: finishes a pending initialisation when its time has come.
    static void Update();
    static void Reset();
};

} // namespace Engine::Services
