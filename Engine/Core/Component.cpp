/*
 * Turns a component's flags into paired calls of its virtual hooks. Each Run method sets or clears
 * its flag before calling the hook, so a hook that leads back here finds the change already made.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Teardown.h"

namespace Engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) Lifecycle::NoteMayStart();
    // Before Awake, or under an inactive object, only the flag changes; OnEnable follows when
    // RunEnable is next called after waking or activation.
    if (!awoken_ || !gameObject_->ActiveInHierarchy()) return;
    if (enabled)
        RunEnable();
    else
        RunDisable();
}

void Component::RunAwake() {
    if (awoken_ || leaving_) return;
    awoken_ = true;
    Lifecycle::NoteMayStart();
    Awake();
}

void Component::RunStart() {
    if (started_) return;
    started_ = true;
    Start();
}

void Component::RunEnable() {
    if (!awoken_ || enabledCalled_ || !enabled_ || leaving_) return;
    enabledCalled_ = true;
    OnEnable();
}

void Component::RunDisable() {
    if (!enabledCalled_) return;
    enabledCalled_ = false;
    OnDisable();
}

void Component::Marked() {
    // Lookups on the object no longer find this component.
    if (gameObject_) gameObject_->ComponentsChanged();
}

void Component::DestroyNow() {
    Teardown teardown;
    teardown.Add(this);
    teardown.Run();
}

} // namespace Engine
