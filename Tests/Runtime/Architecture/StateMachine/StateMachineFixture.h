// Small states for the state machine tests: each writes what it is told into one shared log,
// under its asset's name, and the runner lives on a scene object of its own.
#pragma once

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Architecture/StateMachine/ActionsStateSO.h"
#include "Runtime/Architecture/StateMachine/OutStateSO.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/Architecture/StateMachine/StateMachineUtility.h"
#include "Tests/Support/EngineFixture.h"

#include <string>
#include <vector>

namespace Testing {

// Inline, so that all source files including this header share one log. It outlives a test, which
// is why the fixture clears it in SetUp.
inline std::vector<std::string> g_stateLog;

// Keeps what follows the last slash: "Game States/PreGame" becomes "PreGame". Without a slash,
// find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is returned.
inline std::string ShortName(const Engine::Object* o) {
    const std::string& n = o->Name();
    return n.substr(n.find_last_of('/') + 1);
}

// Reports done with `next` when `finish` is raised while it is current (or with
// `alternativeNext` on `alternative`).
class FlowState : public SOArchitecture::StateMachine::OutStateSO {
public:
    void OnEnter() override {
        OutStateSO::OnEnter();
        ++entries;
        g_stateLog.push_back(ShortName(this) + ".enter");
        // Both channels are optional. What registers is the object being entered, which under a
        // runner is the run-time copy and not the authored asset.
        if (finish) finish->Register(this, &FlowState::Finish);
        if (alternative) alternative->Register(this, &FlowState::TakeAlternative);
    }
    void OnUpdate() override { g_stateLog.push_back(ShortName(this) + ".update"); }
    void OnExit() override {
        g_stateLog.push_back(ShortName(this) + ".exit");
        // Mirrors OnEnter pair by pair. A handler left registered here would point at a copy that
        // is destroyed along with its runner.
        if (finish) finish->Unregister(this, &FlowState::Finish);
        if (alternative) alternative->Unregister(this, &FlowState::TakeAlternative);
    }
    // Copies the pointers, not what they point to: the copy listens on the same channels, and its
    // next states are still the authored assets.
    std::unique_ptr<SOArchitecture::StateMachine::StateSO> Clone() const override {
        return std::make_unique<FlowState>(*this);
    }
    // Runs inside the channel's raise and only records where to go. The runner makes the switch at
    // its next step, so a later outcome can still replace this one.
    void Finish() { ExitState(next); }
    void TakeAlternative() { ExitState(alternativeNext); }

    SOArchitecture::Channels::VoidChannelSO* finish = nullptr;
    OutStateSO* next = nullptr;
    SOArchitecture::Channels::VoidChannelSO* alternative = nullptr;
    OutStateSO* alternativeNext = nullptr;
    // Counts on the object that is entered. The authored asset stays at 0 while its copy counts
    // up.
    int entries = 0;
};

// An action that logs its calls under its own name.
class LoggingAction : public SOArchitecture::StateMachine::StateActionSO {
public:
    void OnEnter() override { g_stateLog.push_back(ShortName(this) + ".enter"); }
    void OnUpdate() override { g_stateLog.push_back(ShortName(this) + ".update"); }
    void OnExit() override { g_stateLog.push_back(ShortName(this) + ".exit"); }
};

class StateMachineFixture : public EngineFixture {
protected:
    using Runner = SOArchitecture::StateMachine::StateMachineRunner;
    using StateSO = SOArchitecture::StateMachine::StateSO;

    void SetUp() override {
        EngineFixture::SetUp();
        g_stateLog.clear();
        // Switched on before any runner exists, because TransitionLines reads the captured lines.
        CaptureLog();
        Runner::StateChanged.Add(
            Engine::Delegate<void(StateSO*, StateSO*)>(this, &StateMachineFixture::Changed));
    }

    Runner* AddRunner(SOArchitecture::StateMachine::GraphSO* graph, bool logTransitions = true) {
        // The scope lasts until the function returns, so both wiring fields are set before it
        // ends.
        Engine::ConstructionScope building; // wired before it wakes
        auto* runner = Engine::GameObject::Create("State Machine")->AddComponent<Runner>();
        runner->wiring.graph = graph;
        runner->wiring.logTransitions = logTransitions;
        return runner;
    }

    // Writes to two logs: changes_ holds just the transitions, while "changed" in the shared log
    // marks the moment of the announcement among the enters and exits.
    void Changed(StateSO* from, StateSO* to) {
        changes_.push_back(SOArchitecture::StateMachine::StateMachineUtility::GetTransitionString(from, to));
        g_stateLog.push_back("changed");
    }

    // The transition lines the runner logged.
    std::vector<std::string> TransitionLines() const {
        // Transition lines are recognised by their arrow, and other captured messages are skipped.
        // The result is empty when logTransitions is off, although changes_ still fills.
        std::vector<std::string> lines;
        for (auto& l : logLines_)
            if (l.text.find("\u279C") != std::string::npos) lines.push_back(l.text);
        return lines;
    }

    template <class T> T* Make(const std::string& name) { return Engine::AssetDatabase::Create<T>(name); }

    std::vector<std::string> changes_;
};

} // namespace Testing
