// The frame loop's view of every live component: the order they were created in, which still
// need Start, and the construction scope that holds Awake back until a scene or template is
// fully built (so its fields are set before Awake reads them).
#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

class Component;

class Lifecycle {
public:
    static void Register(Component* component);
    static void Unregister(Component* component);
    // A component was woken, enabled or activated: one that could not start may now.
    static void NoteMayStart();

    // Awake and OnEnable now, or when the outermost construction scope closes.
    static void RequestAwake(Component* component);
    static bool Constructing();

    static void RunPendingStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();

    static size_t LiveCount();
    static void Reset();

private:
    friend class ConstructionScope;
    static void BeginConstruction();
    static void EndConstruction();
    static void JoinPhases(Component* component);
};

// While one of these lives, newly added components wait for it to close before Awake.
class ConstructionScope {
public:
    ConstructionScope() { Lifecycle::BeginConstruction(); }
    ~ConstructionScope() { Lifecycle::EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

} // namespace Engine
