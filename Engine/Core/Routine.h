// Timed routines as C++20 coroutines owned by a component:
//   Routine Blink() { while (true) { co_await WaitSeconds{0.5f}; Toggle(); } }
//   StartRoutine(Blink());
// A routine runs at once up to its first wait and resumes after the frame update once its
// wait is over. It ends when it returns, when it is stopped, or when its owner is destroyed or
// its object deactivated.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace Engine {

class Component;

// Resume in the next frame.
struct NextFrame {};
// Resume once this much scaled time has passed (never while the time scale is 0).
struct WaitSeconds {
    float seconds;
};
// Resume once this much real time has passed, whatever the time scale.
struct WaitRealtime {
    float seconds;
};
// Resume in the first frame in which the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
};

struct RoutineWait {
    enum class Kind { None, Frame, Scaled, Real, Until };
    Kind kind = Kind::None;
    double until = 0.0;
    int64_t frame = 0;
    std::function<bool()> predicate;
    bool Ready() const;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealtime w);
        std::suspend_always await_transform(WaitUntil w);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    Handle handle_ = nullptr;
};

// What StartRoutine hands back; stopping a finished routine is a no-op.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Owns every running routine; the frame loop ticks it once per frame.
class RoutineRunner {
public:
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAll(const Component* owner);
    static bool IsRunning(RoutineHandle handle);
    static void Tick();
    static size_t Count();
    static void Reset();
};

} // namespace Engine
