/*
 * Turns requests to wake, start, enable, disable and destroy a component into its virtual
 * callbacks, with flags deciding which may run. Waking checks the wiring first, and a failure
 * there keeps the component disabled. Disabling releases the subscriptions held only while
 * enabled, and destruction releases the rest.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Teardown.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

namespace Engine {

namespace {
std::string ClassName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it is released with std::free.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? readable.get() : mangled;
}
} // namespace

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    // A component missing its wiring cannot run: it stays off.
    if (enabled_ == enabled || (enabled && miswired_)) return;
    enabled_ = enabled;
    if (enabled) Lifecycle::NoteMayStart();
    // Before Awake or under an inactive object only the flag changes; RunEnable reads it when
    // called later.
    if (!awoken_ || !gameObject_->ActiveInHierarchy()) return;
    if (enabled)
        RunEnable();
    else
        RunDisable();
}

void Component::RunAwake() {
    if (awoken_ || leaving_) return;
    // Set even when the wiring check fails, so RunDestroy tests miswired_ as well before calling
    // OnDestroy.
    awoken_ = true;
    if (!CheckWiring()) return;
    Lifecycle::NoteMayStart();
    Awake();
}

bool Component::CheckWiring() {
    if (!missingWiring_) return true;
    const std::vector<std::string_view> missing = missingWiring_(*this);
    if (missing.empty()) return true;
    std::string fields;
    // Missing fields "door" and "key" give "wiring.door, wiring.key".
    for (std::string_view field : missing)
        fields += (fields.empty() ? "wiring." : ", wiring.") + std::string(field);
    Log::Error(ClassName(*this) + " on '" + gameObject_->Name() + "' is missing " + fields +
                   "; it stays disabled",
               gameObject_);
    miswired_ = true;
    enabled_ = false;
    return false;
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
    // Tests enabledCalled_ because SetEnabled has already cleared enabled_; an OnDisable thus
    // always answers an earlier OnEnable.
    if (!enabledCalled_) return;
    enabledCalled_ = false;
    OnDisable();
    ReleaseSubscriptions(true);
}

void Component::RunDestroy() {
    if (awoken_ && !miswired_) OnDestroy();
    ReleaseSubscriptions(false);
}

void Component::ReleaseSubscriptions(bool whileEnabledOnly) {
    // Released in place first: a handler the release runs into may not touch the list.
    for (Held& held : subscriptions_)
        if (held.whileEnabled || !whileEnabledOnly) held.subscription.Release();
    // With whileEnabledOnly, subscriptions held for the component's lifetime are still bound and
    // stay listed.
    std::erase_if(subscriptions_, [](const Held& held) { return !held.subscription.Bound(); });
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
