#include "Engine/Core/Lifecycle.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

namespace {
// A component and its place in creation order; lists stay sorted by `order`, so a component is
// found by a binary search when it leaves.
struct Entry {
    uint64_t order;
    Component* component; // null once destroyed (or, in a phase list, known not to use it)
};

constexpr std::array<unsigned, 3> Phases = {Component::FixedUpdatePhase, Component::UpdatePhase,
                                            Component::LateUpdatePhase};

size_t PhaseIndex(unsigned phase) {
    return static_cast<size_t>(std::find(Phases.begin(), Phases.end(), phase) - Phases.begin());
}

struct State {
    std::vector<Entry> live;      // null where destroyed
    std::vector<Entry> unstarted; // null where destroyed or started
    // Per phase, the started components that may use it: all but those whose class has shown
    // it does not. The rest could not be called yet, and walking past them cost a frame dearly.
    std::array<std::vector<Entry>, Phases.size()> phases;
    std::vector<std::pair<Component*, std::weak_ptr<bool>>> awaitingAwake;
    uint64_t nextOrder = 0;
    size_t liveCount = 0;
    int constructionDepth = 0;
    int walking = 0;
    bool dirty = false;
    // Something happened since the last scan that may let an unstarted component start.
    bool startsPending = false;
};
State& S() {
    static State s;
    return s;
}

// The phases a class leaves to the empty default: once one instance has reached the default,
// every instance of the same class would, so new ones skip the phase from the start. Learned
// from the code, so it outlives a reset.
std::unordered_map<const std::type_info*, unsigned>& UnusedByClass() {
    static std::unordered_map<const std::type_info*, unsigned> unused;
    return unused;
}

void Compact() {
    auto& s = S();
    if (s.walking > 0 || !s.dirty) return;
    auto gone = [](const Entry& e) { return e.component == nullptr; };
    std::erase_if(s.live, gone);
    for (auto& list : s.phases)
        std::erase_if(list, gone);
    s.dirty = false;
}

// Clears the component's entry; false when it was not listed (or already cleared).
bool Forget(std::vector<Entry>& list, const Component* component, uint64_t order) {
    auto it = std::lower_bound(list.begin(), list.end(), order,
                               [](const Entry& e, uint64_t o) { return e.order < o; });
    if (it == list.end() || it->component != component) return false;
    it->component = nullptr;
    return true;
}

// A failing component must not stop the frame for everyone else.
template <class F> void Guarded(Component* c, const char* phase, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(phase) + " failed: " + e.what(), c);
    }
}

template <class F> void Walk(unsigned phase, F&& f) {
    auto& s = S();
    auto& list = s.phases[PhaseIndex(phase)];
    ++s.walking;
    // Components start, and so join, only between walks; added ones wait for their start.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i].component;
        if (!c || !c->UsesPhase(phase) || !c->Started() || !c->IsActiveAndEnabled()) continue;
        f(c);
        // The call reached the empty default: neither this component nor its class needs the
        // phase. (Re-read the entry: the component may have been destroyed during the call.)
        if (list[i].component == c && !c->UsesPhase(phase)) {
            UnusedByClass()[&typeid(*c)] |= phase;
            list[i].component = nullptr;
            s.dirty = true;
        }
    }
    --s.walking;
    Compact();
}
} // namespace

void Lifecycle::Register(Component* component) {
    auto& s = S();
    component->lifecycleOrder_ = s.nextOrder++;
    const Entry entry{component->lifecycleOrder_, component};
    s.live.push_back(entry);
    s.unstarted.push_back(entry);
    ++s.liveCount;
    s.startsPending = true;
}

void Lifecycle::JoinPhases(Component* component) {
    auto& s = S();
    const auto known = UnusedByClass().find(&typeid(*component));
    if (known != UnusedByClass().end()) component->unusedPhases_ |= known->second;
    const Entry entry{component->lifecycleOrder_, component};
    for (size_t i = 0; i < Phases.size(); ++i) {
        if (!component->UsesPhase(Phases[i])) continue;
        auto& list = s.phases[i];
        // Usually the newest; an older one that only now could start goes back to its place.
        auto at = std::upper_bound(list.begin(), list.end(), entry.order,
                                   [](uint64_t o, const Entry& e) { return o < e.order; });
        list.insert(at, entry);
    }
}

void Lifecycle::Unregister(Component* component) {
    auto& s = S();
    const uint64_t order = component->lifecycleOrder_;
    if (!Forget(s.live, component, order)) return; // not registered since the last reset
    --s.liveCount;
    Forget(s.unstarted, component, order);
    for (auto& list : s.phases)
        Forget(list, component, order);
    s.dirty = true;
    Compact();
}

void Lifecycle::NoteMayStart() {
    S().startsPending = true;
}

void Lifecycle::RequestAwake(Component* component) {
    auto& s = S();
    if (s.constructionDepth > 0) {
        s.awaitingAwake.emplace_back(component, component->LifeToken());
        return;
    }
    if (component->GetGameObject()->ActiveInHierarchy()) {
        component->RunAwake();
        component->RunEnable();
    }
}

bool Lifecycle::Constructing() {
    return S().constructionDepth > 0;
}

void Lifecycle::BeginConstruction() {
    ++S().constructionDepth;
}

void Lifecycle::EndConstruction() {
    auto& s = S();
    if (--s.constructionDepth > 0) return;
    // Awake everything built, then enable, in creation order; Awake may build more.
    while (!s.awaitingAwake.empty()) {
        auto batch = std::move(s.awaitingAwake);
        s.awaitingAwake.clear();
        for (auto& [c, life] : batch) {
            auto alive = life.lock();
            if (alive && *alive && c->GetGameObject()->ActiveInHierarchy()) c->RunAwake();
        }
        for (auto& [c, life] : batch) {
            auto alive = life.lock();
            if (alive && *alive && c->GetGameObject()->ActiveInHierarchy()) c->RunEnable();
        }
    }
}

void Lifecycle::RunPendingStarts() {
    auto& s = S();
    // Nothing was added, woken, enabled or activated since the last scan found everything left
    // unable to start: this scan would find the same.
    if (!s.startsPending) return;
    // Cleared before the scan: what a Start enables for a component already passed is seen by
    // the next scan, as it would be without the check.
    s.startsPending = false;
    // Start may add components that also need starting this frame. Only components not yet
    // started are looked at; inactive ones wait their turn.
    for (size_t i = 0; i < s.unstarted.size(); ++i) {
        Component* c = s.unstarted[i].component;
        if (c && c->Awoken() && !c->Started() && c->IsActiveAndEnabled()) {
            ++s.walking;
            Guarded(c, "Start", [c] { c->RunStart(); });
            --s.walking;
        }
    }
    // The started join the walks (from the next one on: starts run between walks).
    size_t kept = 0;
    for (const Entry& e : s.unstarted) {
        if (!e.component) continue;
        if (e.component->Started())
            JoinPhases(e.component);
        else
            s.unstarted[kept++] = e;
    }
    s.unstarted.resize(kept);
    Compact();
}

void Lifecycle::RunFixedUpdate() {
    Walk(Component::FixedUpdatePhase,
         [](Component* c) { Guarded(c, "FixedUpdate", [c] { c->FixedUpdate(); }); });
}
void Lifecycle::RunUpdate() {
    Walk(Component::UpdatePhase, [](Component* c) { Guarded(c, "Update", [c] { c->Update(); }); });
}
void Lifecycle::RunLateUpdate() {
    Walk(Component::LateUpdatePhase,
         [](Component* c) { Guarded(c, "LateUpdate", [c] { c->LateUpdate(); }); });
}

size_t Lifecycle::LiveCount() {
    return S().liveCount;
}

void Lifecycle::Reset() {
    auto& s = S();
    s.live.clear();
    s.unstarted.clear();
    for (auto& list : s.phases)
        list.clear();
    s.awaitingAwake.clear();
    s.liveCount = 0;
    s.constructionDepth = 0;
    s.walking = 0;
    s.dirty = false;
    s.startsPending = false;
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 120, "Engine::Lifecycle",
                                           &Engine::Lifecycle::Reset};
} // namespace
