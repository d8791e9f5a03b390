// A channel that carries a payload and remembers the last value raised. Value listeners hear the
// value, then plain listeners hear that a raise happened; LastValue changes only once every
// handler has returned, so a handler reading it during the raise sees the previous value.
#pragma once

#include "Runtime/Architecture/BaseChannelSO.h"
#include "Runtime/Architecture/ChannelValueReading.h"
#include "Runtime/Architecture/SOArchitectureUtility.h"

namespace SOArchitecture {

template <class T> class BaseValueChannel : public BaseChannelSO {
public:
    using ValueHandler = Engine::Delegate<void(T)>;

    const T& LastValue() const { return lastValue_; }

    // Sends the authored debug value.
    void Raise() override { Raise(debugValue_); }

    void Raise(T value) {
        // Only build the boxed record when something keeps it: some channels are raised every step.
        if (SOArchitectureUtility::IsDebugMode()) AddStackTrace(DebugValue::Of(value));
        ValueListeners.Invoke(value);
        Listeners.Invoke();
        lastValue_ = std::move(value);
    }

    using BaseChannelSO::Register;
    using BaseChannelSO::Unregister;
    void Register(const ValueHandler& handler) { ValueListeners.Add(handler); }
    void Unregister(const ValueHandler& handler) { ValueListeners.Remove(handler); }
    template <class Target, class C> void Register(Target* target, void (C::*method)(T)) {
        Register(ValueHandler(static_cast<C*>(target), method));
    }
    template <class Target, class C> void Unregister(Target* target, void (C::*method)(T)) {
        Unregister(ValueHandler(static_cast<C*>(target), method));
    }

    // Reads "debugValue" and "lastValue" when the payload has a JSON form.
    void Load(const Engine::AssetReader& reader) override {
        if constexpr (ChannelValues::Readable<T>) {
            ChannelValues::Read(reader, "debugValue", debugValue_);
            ChannelValues::Read(reader, "lastValue", lastValue_);
        } else {
            (void)reader;
        }
    }

    ListenerSet<T> ValueListeners;

protected:
    BaseValueChannel() = default;

    T debugValue_{};
    T lastValue_{};
};

} // namespace SOArchitecture
