// A state that decides for itself when it is done and which state comes next; the states graph
// switches at its next step. Game states record the outcome from channel handlers this way.
#pragma once

#include "Runtime/Architecture/StateMachine/StateSO.h"

namespace SOArchitecture::StateMachine {

class OutStateSO : public StateSO {
public:
    bool IsDone() const { return isDone_; }
    void SetIsDone(bool done) { isDone_ = done; }
    OutStateSO* NextState() const { return nextState_; }
    void SetNextState(OutStateSO* next) { nextState_ = next; }

    // Done; the graph goes on to `next` (an authored state asset) at its next step.
    void ExitState(OutStateSO* next) {
        isDone_ = true;
        nextState_ = next;
    }

    void OnEnter() override { isDone_ = false; }

protected:
    OutStateSO() = default;
    OutStateSO(const OutStateSO&) = default;

private:
    bool isDone_ = false;
    OutStateSO* nextState_ = nullptr;
};

} // namespace SOArchitecture::StateMachine
