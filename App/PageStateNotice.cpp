#include "App/PageStateNotice.h"

#include "Engine/Core/FrameLoop.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"

#include <emscripten.h>

#include <string>

void ConnectPageStateNotice() {
    // The runner does not announce its default state, so the frame's end compares instead.
    Engine::FrameLoop::AddHook(Engine::FramePhase::AfterLateUpdate, [last = std::string()]() mutable {
        const auto* current = SOArchitecture::StateMachine::StateMachineRunner::GetCurrentState();
        const std::string name = current ? current->Name() : std::string();
        if (name == last) return;
        last = name;
        // The page's script names its arguments $0, $1, ...: JavaScript, not C++ identifiers.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"
        // clang-format off
        EM_ASM({ if (Module['onGameState']) Module['onGameState'](UTF8ToString($0)); }, name.c_str());
        // clang-format on
#pragma clang diagnostic pop
    });
}
