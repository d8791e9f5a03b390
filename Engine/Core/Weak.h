// A handle to an engine object that reads as absent once the object is destroyed, so a
// component can keep "the car, if it still exists" without owning it. It holds the object's life
// token itself (the flag the object clears as it goes), so reading it takes no atomic lock: the
// walks along the road ask for their spline every step.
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

    T* Get() const { return token_ && *token_ ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Weak& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = Weak(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> token_;
};

} // namespace Engine
