// The type-keyed event bus: listeners register for an event type, with a handler taking the
// event or a parameterless one; publishing an event calls the typed handlers, then the
// parameterless ones, each in registration order.
#pragma once

#include "Engine/Core/Event.h"

#include <map>
#include <memory>
#include <typeindex>

namespace Corvex::Scripts::Systems {

// An event type has at most one list in each map, created by its first registration; the handler's
// signature picks the map. Unregistering and publishing look up without creating, so an event
// without listeners leaves no entry behind.
class PubSubManager {
public:
    static void Initialize();

    template <class T> static void RegisterListener(const Engine::Delegate<void(const T&)>& handler) {
        Typed<T>(true)->Add(handler);
    }
    template <class T> static void RegisterListener(const Engine::Delegate<void()>& handler) {
        Parameterless<T>(true)->Add(handler);
    }
    template <class T> static void UnregisterListener(const Engine::Delegate<void(const T&)>& handler) {
        if (auto* event = Typed<T>(false)) event->Remove(handler);
    }
    template <class T> static void UnregisterListener(const Engine::Delegate<void()>& handler) {
        if (auto* event = Parameterless<T>(false)) event->Remove(handler);
    }

    // Lists are chosen by the static type T, so an event published through a base reference
    // reaches the listeners of the base. The parameterless list is looked up after the typed
    // handlers have run, so one that they create is still called for this event.
    template <class T> static void Publish(const T& e) {
        if (auto* typed = Typed<T>(false)) typed->Invoke(e);
        if (auto* parameterless = Parameterless<T>(false)) parameterless->Invoke();
    }

    // Drops every listener (tests).
    static void Reset();

private:
    // The virtual destructor lets one map own events of different signatures and delete them
    // correctly through this base.
    struct AnyEvent {
        virtual ~AnyEvent() = default;
    };
    template <class... Args> struct EventOf : AnyEvent { Engine::Event<Args...> event; };
    using Subscribers = std::map<std::type_index, std::unique_ptr<AnyEvent>>;

    template <class... Args>
    static Engine::Event<Args...>* Find(Subscribers& map, std::type_index type, bool create) {
        auto it = map.find(type);
        if (it == map.end()) {
            if (!create) return nullptr;
            it = map.emplace(type, std::make_unique<EventOf<Args...>>()).first;
        }
        // The unchecked cast holds because each map has a single accessor, which pairs typeid(T)
        // with one EventOf type. Another accessor on the same map must keep that pairing.
        return &static_cast<EventOf<Args...>*>(it->second.get())->event;
    }
    template <class T> static Engine::Event<const T&>* Typed(bool create) {
        return Find<const T&>(parameterizedSubscribers_, typeid(T), create);
    }
    template <class T> static Engine::Event<>* Parameterless(bool create) {
        return Find<>(nonParameterizedSubscribers_, typeid(T), create);
    }

    static inline Subscribers parameterizedSubscribers_;
    static inline Subscribers nonParameterizedSubscribers_;
};

} // namespace Corvex::Scripts::Systems
