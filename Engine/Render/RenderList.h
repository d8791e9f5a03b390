// The enabled instances of one kind of render component, in the order they were enabled, so
// the drawing backend can walk them without searching the scene. Components join in OnEnable
// and leave in OnDisable (and on destruction).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine {

template <class T> class RenderList {
public:
    static const std::vector<T*>& All() { return Items(); }
    static void Add(T* item) {
        auto& items = Items();
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
        ++Revision();
    }
    static void Remove(T* item) {
        auto& items = Items();
        auto it = std::find(items.begin(), items.end(), item);
        if (it == items.end()) return;
        items.erase(it);
        ++Revision();
    }
    // Changes whenever the list changes; caches built from the list compare it.
    static uint64_t& Revision() {
        static uint64_t revision = 0;
        return revision;
    }

private:
    // Never destroyed: scenes torn down at exit still unregister their components.
    static std::vector<T*>& Items() {
        static auto* items = new std::vector<T*>();
        return *items;
    }
};

} // namespace Engine
