#include "Engine/Services/SocialSdk.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Core/Time.h"

#include <utility>

namespace Engine::Services {

namespace {
struct SdkState {
    bool initialized = false;
    bool pending = false;
    double readyAt = 0.0;
    int activations = 0;
    std::function<void()> completed;
};

SdkState& S() {
    static SdkState state;
    return state;
}

// Hooks added before a reset (or left behind by a cleared frame loop) stay quiet.
int& Generation() {
    // Kept outside SdkState so that Reset cannot set it back to a number an old hook still holds.
    static int generation = 0;
    return generation;
}
} // namespace

bool SocialSdk::IsInitialized() {
    return S().initialized;
}

void SocialSdk::Initialize(std::function<void()> completed) {
    SdkState& s = S();
    s.completed = std::move(completed);
    s.pending = true;
    s.readyAt = Time::RealtimeSinceStartup() + InitializeSeconds;
    // A second Initialize silences the first one's hook, replaces a callback still waiting and
    // restarts the wait.
    const int generation = ++Generation();
    FrameLoop::AddHook(FramePhase::AfterUpdate, [generation] {
        if (generation == Generation()) Update();
    });
}

void SocialSdk::Update() {
    SdkState& s = S();
    if (!s.pending || Time::RealtimeSinceStartup() < s.readyAt) return;
    s.pending = false;
    s.initialized = true;
    // Moved out before the call, so the callback may call Initialize again without its new
    // callback being lost.
    auto completed = std::move(s.completed);
    s.completed = nullptr;
    if (completed) completed();
}

void SocialSdk::ActivateApp() {
    if (S().initialized) ++S().activations;
}

int SocialSdk::ActivationCount() {
    return S().activations;
}

void SocialSdk::Reset() {
    ++Generation();
    S() = SdkState{};
}

} // namespace Engine::Services

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Services, 580, "Engine::Services::SocialSdk",
                                           &Engine::Services::SocialSdk::Reset};
} // namespace
