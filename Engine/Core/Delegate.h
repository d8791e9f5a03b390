// A comparable callable: a target object and a method (or a free function), so registering the
// same handler twice holds one entry and unregistering rebuilds it from the same method. Lambdas
// are accepted with an explicit key that identifies them for removal.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

template <class Signature> class Delegate;

template <class R, class... Args> class Delegate<R(Args...)> {
public:
    Delegate() = default;

    template <class T> Delegate(T* target, R (T::*method)(Args...)) : target_(target) {
        static_assert(sizeof(method) <= sizeof(method_), "member pointer too large");
        std::memcpy(method_, &method, sizeof(method));
        thunk_ = [](void* t, const unsigned char* m, Args... args) -> R {
            R (T::*fn)(Args...);
            std::memcpy(&fn, m, sizeof(fn));
            return (static_cast<T*>(t)->*fn)(std::forward<Args>(args)...);
        };
    }

    template <class T>
    Delegate(const T* target, R (T::*method)(Args...) const) : target_(const_cast<T*>(target)) {
        static_assert(sizeof(method) <= sizeof(method_), "member pointer too large");
        std::memcpy(method_, &method, sizeof(method));
        thunk_ = [](void* t, const unsigned char* m, Args... args) -> R {
            R (T::*fn)(Args...) const;
            std::memcpy(&fn, m, sizeof(fn));
            return (static_cast<const T*>(t)->*fn)(std::forward<Args>(args)...);
        };
    }

    Delegate(R (*function)(Args...)) {
        std::memcpy(method_, &function, sizeof(function));
        thunk_ = [](void*, const unsigned char* m, Args... args) -> R {
            R (*fn)(Args...);
            std::memcpy(&fn, m, sizeof(fn));
            return fn(std::forward<Args>(args)...);
        };
    }

    // A lambda identified by `key` (usually the object that owns it).
    template <class F> static Delegate Bind(const void* key, F&& function) {
        Delegate d;
        d.target_ = const_cast<void*>(key);
        d.function_ = std::make_shared<std::function<R(Args...)>>(std::forward<F>(function));
        return d;
    }

    R operator()(Args... args) const {
        if (function_) return (*function_)(std::forward<Args>(args)...);
        return thunk_(target_, method_, std::forward<Args>(args)...);
    }

    explicit operator bool() const { return thunk_ != nullptr || function_ != nullptr; }
    const void* Target() const { return target_; }

    bool operator==(const Delegate& other) const {
        if (function_ || other.function_) return function_ == other.function_;
        return target_ == other.target_ && thunk_ == other.thunk_ &&
               std::memcmp(method_, other.method_, sizeof(method_)) == 0;
    }

private:
    using Thunk = R (*)(void*, const unsigned char*, Args...);
    void* target_ = nullptr;
    Thunk thunk_ = nullptr;
    alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
    std::shared_ptr<std::function<R(Args...)>> function_;
};

} // namespace Engine
