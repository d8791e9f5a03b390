// Scene components: behaviour attached to a GameObject, called by the frame loop through the
// lifecycle below. Created -> Awake, OnEnable; Start before the first update; FixedUpdate per
// physics step; Update and LateUpdate per frame; OnDisable, OnDestroy at the end.
//
// A component with a public `wiring` has it checked as it wakes (Engine/Core/WiringCheck.h): a
// required field left null is one error naming the object, the component and the field, and the
// component stays disabled, so none of its callbacks run. Channels and events it listens to are
// held by the component (ListenWhileEnabled, ListenWhileAlive) and let go by themselves.
#pragma once

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Optional.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Subscription.h"

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine) { return RoutineRunner::Start(this, std::move(routine)); }
    void StopRoutine(RoutineHandle handle) { RoutineRunner::Stop(handle); }
    void StopAllRoutines() { RoutineRunner::StopAll(this); }

    // Convenience lookups on the owning object.
    template <class T> T* GetComponent() const;

    // Listens to `source` (a channel, or an event: `&button->OnClick()`) with `method` of this
    // component. Called from OnEnable, it lets go as the component is disabled (OnEnable binds it
    // again); ListenWhileAlive, called from Awake or Start, lets go as the component is destroyed.
    // A null source (optional wiring left out) is no subscription.
    template <class Source, class C, class... A>
    void ListenWhileEnabled(Source* source, void (C::*method)(A...)) {
        Listen(source, method, true);
    }
    template <class Source, class C, class... A>
    void ListenWhileAlive(Source* source, void (C::*method)(A...)) {
        Listen(source, method, false);
    }
    template <class Source, class Method> void ListenWhileEnabled(Optional<Source*> source, Method method) {
        Listen(source.Get(), method, true);
    }
    template <class Source, class Method> void ListenWhileAlive(Optional<Source*> source, Method method) {
        Listen(source.Get(), method, false);
    }

    // Lifecycle, for subclasses.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty defaults note that the class has no use for the phase, so the frame loop stops
    // calling it (most components, such as renderers and colliders, need no per-frame call). An
    // override must not call these defaults.
    virtual void FixedUpdate() { unusedPhases_ |= FixedUpdatePhase; }
    virtual void Update() { unusedPhases_ |= UpdatePhase; }
    virtual void LateUpdate() { unusedPhases_ |= LateUpdatePhase; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Frame loop side.
    static constexpr unsigned FixedUpdatePhase = 1u, UpdatePhase = 2u, LateUpdatePhase = 4u;
    bool UsesPhase(unsigned phase) const { return (unusedPhases_ & phase) == 0; }
    bool Awoken() const { return awoken_; }
    bool Started() const { return started_; }
    void RunAwake();
    void RunStart();
    void RunEnable();
    void RunDisable();
    void RunDestroy();
    // False when a required wiring field was left null (the component stays disabled).
    bool Wired() const { return !miswired_; }

protected:
    void DestroyNow() override;
    void Marked() override;

private:
    template <class Source, class C, class... A>
    void Listen(Source* source, void (C::*method)(A...), bool whileEnabled) {
        static_assert(std::is_base_of_v<Component, C>, "a component listens with its own methods");
        if (!source) return;
        subscriptions_.push_back(
            {Subscription::Bind(*source, Delegate<void(A...)>(static_cast<C*>(this), method)), whileEnabled});
    }
    void ReleaseSubscriptions(bool whileEnabledOnly);
    // Checks the wiring once, before Awake; false (logged, disabled) when a required field is null.
    bool CheckWiring();

    // Set by AddComponent for a class with a `wiring`: the names of its required fields left null.
    using MissingWiring = std::vector<std::string_view> (*)(const Component&);
    MissingWiring missingWiring_ = nullptr;
    struct Held {
        Subscription subscription;
        bool whileEnabled;
    };
    std::vector<Held> subscriptions_;

    friend class GameObject;
    friend class Lifecycle;
    friend class Teardown;
    GameObject* gameObject_ = nullptr;
    uint64_t lifecycleOrder_ = 0; // place in creation order, given at registration
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    // Set once its teardown begins (no enabling again) and once OnDestroy has run.
    bool leaving_ = false;
    bool tornDown_ = false;
    bool miswired_ = false;
    unsigned unusedPhases_ = 0;
};

} // namespace Engine

// Component::GetComponent, GetTransform and IsActiveAndEnabled are defined there, once
// GameObject is complete.
#include "Engine/Core/GameObject.h"
