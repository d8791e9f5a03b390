// Scene components: behaviour attached to a GameObject, called by the frame loop through the
// lifecycle below. Created -> Awake, OnEnable; Start before the first update; FixedUpdate per
// physics step; Update and LateUpdate per frame; OnDisable, OnDestroy at the end.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

#include <cstdint>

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

protected:
    void DestroyNow() override;
    void Marked() override;

private:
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
    unsigned unusedPhases_ = 0;
};

} // namespace Engine

// Component::GetComponent, GetTransform and IsActiveAndEnabled are defined there, once
// GameObject is complete.
#include "Engine/Core/GameObject.h"
