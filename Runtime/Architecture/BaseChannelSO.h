// The base of every channel asset: a shared settings asset that publishers raise and listeners
// register on, calling every handler on the raiser's stack before Raise returns. A handler that
// throws stops the raise and the exception reaches the raiser.
#pragma once

#include "Engine/Core/Asset.h"
#include "Runtime/Architecture/IStackTraceObject.h"
#include "Runtime/Architecture/ListenerSet.h"

#include <vector>

namespace SOArchitecture {

class BaseChannelSO : public Engine::Asset, public IStackTraceObject {
public:
    using Handler = Engine::Delegate<void()>;

    const std::vector<StackTraceEntry>& StackTraces() const override { return stackTraces_; }
    // Record a raise while debug mode is on; nothing in the game build.
    void AddStackTrace() override;
    void AddStackTrace(const DebugValue& value) override;

    // Calls every parameterless listener.
    virtual void Raise();

    // Registering twice holds one entry; unregistering an absent handler does nothing.
    void Register(const Handler& handler) { Listeners.Add(handler); }
    void Unregister(const Handler& handler) { Listeners.Remove(handler); }
    // The target may be of a class derived from the method's class.
    template <class Target, class C> void Register(Target* target, void (C::*method)()) {
        Register(Handler(static_cast<C*>(target), method));
    }
    template <class Target, class C> void Unregister(Target* target, void (C::*method)()) {
        Unregister(Handler(static_cast<C*>(target), method));
    }

    ListenerSet<> Listeners;

protected:
    BaseChannelSO() = default;

    std::vector<StackTraceEntry> stackTraces_;
};

} // namespace SOArchitecture
