// Marks a wiring field a builder may leave empty. A component's wiring is checked when it wakes:
// every plain pointer field must be set, and a field declared `Engine::Optional<T*>` may stay
// null (the component then does without it). Reads like the pointer it holds.
#pragma once

#include <cstddef>
#include <type_traits>

namespace Engine {

template <class P> class Optional {
    static_assert(std::is_pointer_v<P>, "Optional wiring holds a pointer: Optional<T*>");

public:
    constexpr Optional() = default;
    constexpr Optional(std::nullptr_t) {}
    constexpr Optional(P pointer) : pointer_(pointer) {}

    constexpr P Get() const { return pointer_; }
    constexpr operator P() const { return pointer_; }
    constexpr P operator->() const { return pointer_; }

private:
    P pointer_ = nullptr;
};

} // namespace Engine
