// A handle to an engine object that reads as absent once the object is destroyed, so a
// component can keep "the car, if it still exists" without owning it.
#pragma once

#include "Engine/Core/Object.h"

#include <memory>

namespace Engine {

template <class T> class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object) {
        if (object_) token_ = static_cast<const Object*>(object_)->LifeToken();
    }

    T* Get() const {
        auto token = token_.lock();
        return token && *token ? object_ : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Weak& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = Weak(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<bool> token_;
};

} // namespace Engine
