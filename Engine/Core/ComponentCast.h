// A fast "is this component a T?" for the component lookups every frame makes. A failed
// dynamic_cast walks the class tree comparing type names as strings, which made lookups that
// miss (an interface walk asking each object for optional parts) the most costly thing in a
// frame. The answer depends only on the component's dynamic type, so it is worked out once
// per (dynamic type, T) and remembered.
#pragma once

#include "Engine/Core/Component.h"

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

template <class T> T* ComponentCast(Component* component) {
    // Main thread only, like every component lookup.
    static std::unordered_map<const std::type_info*, bool> isKind;
    const std::type_info* type = &typeid(*component);
    auto it = isKind.find(type);
    if (it == isKind.end()) it = isKind.emplace(type, dynamic_cast<T*>(component) != nullptr).first;
    if (!it->second) return nullptr;
    // Known to be a T: a component class is reached with a plain downcast; an interface that is
    // not a component (a second base) still needs the cross cast.
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(component);
    else
        return dynamic_cast<T*>(component);
}

} // namespace Engine
