// The scene component that runs the game's state machine: builds the runtime graph from its
// graph asset before its first frame, steps it once per frame, and publishes the current state
// and every change through static hooks (the game has one runner).
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Runtime/Architecture/StateMachine/GraphSO.h"

#include <memory>

namespace SOArchitecture::StateMachine {

class StateMachineRunner : public Engine::Component {
public:
    ~StateMachineRunner() override;

    // The current state of the started runner's graph; null until a runner has started.
    static StateSO* GetCurrentState();
    // Every change after the default state, with the authored from and to states.
    static inline Engine::Event<StateSO*, StateSO*> StateChanged;
    // Forgets the static hooks (tests).
    static void Reset();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    RuntimeGraph* GetRuntimeGraph() const { return runtimeGraph_.get(); }

    struct Wiring {
        bool logTransitions = false; // log every change of state
        GraphSO* graph = nullptr;
    };
    Wiring wiring;

private:
    void OnStateChanged(StateSO* from, StateSO* to);
    void Shutdown();

    std::unique_ptr<RuntimeGraph> runtimeGraph_;

    static inline const RuntimeGraph* currentGraph_ = nullptr;
};

} // namespace SOArchitecture::StateMachine
