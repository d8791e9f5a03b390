/*
 * Holds registered tweens in two lists and advances the runnable ones once per Tick. Register adds
 * to pending; the next Tick moves those tweens to active, steps them, then drops the killed and
 * the parented. Kills and queries work on a snapshot of both lists, so a callback can change the
 * lists meanwhile.
 */
#include "Engine/Tween/TweenRunner.h"

#include "Engine/Core/StateRegistry.h"
#include <algorithm>
#include <vector>

namespace Engine {

namespace {

using CorePtr = std::shared_ptr<detail::TweenCore>;

struct RunnerState {
    std::vector<CorePtr> active;
    std::vector<CorePtr> pending; // created since the last tick started
};

RunnerState& State() {
    static RunnerState state;
    return state;
}

bool Runnable(const CorePtr& core) {
    // A tween with a parent is moved by its sequence; ticking it here as well would advance it
    // twice.
    return !core->killed && !core->parent;
}

// Top-level live tweens, copied so callbacks may create or kill tweens meanwhile.
std::vector<CorePtr> Snapshot() {
    std::vector<CorePtr> all;
    for (const auto* list : {&State().active, &State().pending})
        for (const CorePtr& core : *list)
            if (Runnable(core)) all.push_back(core);
    return all;
}

} // namespace

void TweenRunner::Register(std::shared_ptr<detail::TweenCore> tween) {
    State().pending.push_back(std::move(tween));
}

void TweenRunner::Tick(float scaledDelta, float unscaledDelta) {
    RunnerState& state = State();
    for (CorePtr& core : state.pending)
        if (Runnable(core)) state.active.push_back(std::move(core));
    // Also releases the tweens that were killed or added to a sequence before their first tick.
    state.pending.clear();
    // Index loop: callbacks may append (to pending) or Reset (clearing the list) meanwhile.
    for (std::size_t i = 0; i < state.active.size(); ++i) {
        // The copied pointer keeps the tween alive while it runs, even if its callback calls Reset
        // and empties the list.
        const CorePtr core = state.active[i];
        if (Runnable(core)) core->Tick(core->unscaled ? unscaledDelta : scaledDelta);
    }
    // Removal waits until the loop is over, so the indices stay valid during it.
    std::erase_if(state.active, [](const CorePtr& core) { return !Runnable(core); });
}

void TweenRunner::Reset() {
    // The killed flag is set directly because Kill would run onKill; a tween in the middle of a
    // step still sees it and stops.
    RunnerState& state = State();
    for (const auto* list : {&state.active, &state.pending})
        for (const CorePtr& core : *list)
            core->killed = true;
    state.active.clear();
    state.pending.clear();
}

int TweenRunner::KillAll(const void* target, bool complete) {
    int killed = 0;
    for (const CorePtr& core : Snapshot()) {
        // An earlier onKill may have killed a later entry of the snapshot, which then must not be
        // counted.
        if (core->target != target || core->killed) continue;
        core->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenRunner::KillEverything(bool complete) {
    int killed = 0;
    for (const CorePtr& core : Snapshot()) {
        if (core->killed) continue;
        core->Kill(complete);
        ++killed;
    }
    return killed;
}

bool TweenRunner::IsTweening(const void* target) {
    const auto all = Snapshot();
    return std::any_of(all.begin(), all.end(),
                       [target](const CorePtr& core) { return core->target == target; });
}

int TweenRunner::ActiveCount() {
    return static_cast<int>(Snapshot().size());
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 180, "Engine::TweenRunner",
                                           &Engine::TweenRunner::Reset};
} // namespace
