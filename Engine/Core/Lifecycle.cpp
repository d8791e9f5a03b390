#include "Engine/Core/Lifecycle.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace Engine {

namespace {
struct State {
    std::vector<Component*> live;      // creation order; null where destroyed
    std::vector<Component*> unstarted; // creation order; null where destroyed or started
    std::vector<std::pair<Component*, std::weak_ptr<bool>>> awaitingAwake;
    int constructionDepth = 0;
    int walking = 0;
    bool dirty = false;
};
State& S() {
    static State s;
    return s;
}

void Compact() {
    auto& s = S();
    if (s.walking > 0 || !s.dirty) return;
    std::erase(s.live, nullptr);
    s.dirty = false;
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
    ++s.walking;
    // Components added while walking are appended; they join from the next phase on.
    const size_t count = s.live.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = s.live[i];
        if (c && c->UsesPhase(phase) && c->Started() && c->IsActiveAndEnabled()) f(c);
    }
    --s.walking;
    Compact();
}
} // namespace

void Lifecycle::Register(Component* component) {
    S().live.push_back(component);
    S().unstarted.push_back(component);
}

void Lifecycle::Unregister(Component* component) {
    auto& s = S();
    for (auto& c : s.live)
        if (c == component) c = nullptr;
    for (auto& c : s.unstarted)
        if (c == component) c = nullptr;
    s.dirty = true;
    Compact();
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
    // Start may add components that also need starting this frame. Only components not yet
    // started are looked at; inactive ones wait their turn.
    for (size_t i = 0; i < s.unstarted.size(); ++i) {
        Component* c = s.unstarted[i];
        if (c && !c->Started() && c->Awoken() && c->IsActiveAndEnabled()) {
            ++s.walking;
            Guarded(c, "Start", [c] { c->RunStart(); });
            --s.walking;
        }
    }
    std::erase_if(s.unstarted, [](Component* c) { return !c || c->Started(); });
    Compact();
}

void Lifecycle::RunFixedUpdate() {
    Walk(Component::kFixedUpdatePhase,
         [](Component* c) { Guarded(c, "FixedUpdate", [c] { c->FixedUpdate(); }); });
}
void Lifecycle::RunUpdate() {
    Walk(Component::kUpdatePhase, [](Component* c) { Guarded(c, "Update", [c] { c->Update(); }); });
}
void Lifecycle::RunLateUpdate() {
    Walk(Component::kLateUpdatePhase,
         [](Component* c) { Guarded(c, "LateUpdate", [c] { c->LateUpdate(); }); });
}

size_t Lifecycle::LiveCount() {
    auto& s = S();
    return static_cast<size_t>(std::count_if(s.live.begin(), s.live.end(), [](Component* c) { return c; }));
}

void Lifecycle::Reset() {
    auto& s = S();
    s.live.clear();
    s.unstarted.clear();
    s.awaitingAwake.clear();
    s.constructionDepth = 0;
    s.walking = 0;
    s.dirty = false;
}

} // namespace Engine

namespace {
const Engine::StateRegistration kState{Engine::StateScope::Engine, 120, "Engine::Lifecycle",
                                       &Engine::Lifecycle::Reset};
} // namespace
