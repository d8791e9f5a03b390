#include "Engine/Core/Routine.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Core/Time.h"

#include <vector>

namespace Engine {

bool RoutineWait::Ready() const {
    switch (kind) {
    case Kind::None:
        return true;
    case Kind::Frame:
        return Time::FrameCount() > frame;
    case Kind::Scaled:
        return Time::TimeSinceStart() >= until;
    case Kind::Real:
        return Time::RealtimeSinceStartup() >= until;
    case Kind::Until:
        return Time::FrameCount() > frame && predicate && predicate();
    }
    return true;
}

namespace {
// The frame a wait was entered in; between frames that is the frame just finished, so the
// routine resumes in the coming one.
int64_t WaitFrame() {
    return Time::InFrame() ? Time::FrameCount() : Time::FrameCount() - 1;
}
} // namespace

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = {RoutineWait::Kind::Frame, 0.0, WaitFrame(), nullptr};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    wait = {RoutineWait::Kind::Scaled, Time::TimeSinceStart() + w.seconds, WaitFrame(), nullptr};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitRealtime w) {
    wait = {RoutineWait::Kind::Real, Time::RealtimeSinceStartup() + w.seconds, WaitFrame(), nullptr};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    // A predicate that already holds still waits one frame, as a yield would.
    wait = {RoutineWait::Kind::Until, 0.0, WaitFrame(), std::move(w.predicate)};
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace {
struct Entry {
    uint64_t id;
    Routine::Handle handle;
    const Component* owner;
    std::weak_ptr<bool> ownerLife;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
uint64_t g_nextRoutineId = 1;

// Resumes one routine; returns false when it has finished. Takes copies: the entry list may
// grow while the routine runs.
bool Resume(Routine::Handle handle, const Component* owner) {
    handle.promise().wait = {};
    handle.resume();
    if (handle.promise().error) {
        try {
            std::rethrow_exception(handle.promise().error);
        } catch (const std::exception& ex) {
            Log::Error(std::string("Routine stopped by an error: ") + ex.what(), owner);
        } catch (...) {
            Log::Error("Routine stopped by an unknown error", owner);
        }
        return false;
    }
    return !handle.done();
}

void Finish(Entry& e) {
    if (e.handle) e.handle.destroy();
    e.handle = nullptr;
}

void Compact() {
    auto& entries = Entries();
    std::erase_if(entries, [](const Entry& e) { return !e.handle; });
}
int g_tickDepth = 0;
} // namespace

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    Entry e{g_nextRoutineId++, h, owner, owner ? owner->LifeToken() : std::weak_ptr<bool>()};
    RoutineHandle handle{e.id};
    Entries().push_back(e);
    // Run up to the first wait, as the caller expects side effects at once.
    ++g_tickDepth;
    bool alive = Resume(h, owner);
    --g_tickDepth;
    for (auto& entry : Entries()) {
        if (entry.id == handle.id && !alive) Finish(entry);
    }
    if (g_tickDepth == 0) Compact();
    return handle;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (auto& e : Entries()) {
        if (e.id == handle.id && e.handle) {
            if (e.handle.done() || g_tickDepth == 0)
                Finish(e);
            else
                e.owner = nullptr, e.ownerLife.reset(), e.id = 0; // finished after it suspends
        }
    }
    if (g_tickDepth == 0) Compact();
}

void RoutineRunner::StopAll(const Component* owner) {
    for (auto& e : Entries()) {
        if (e.owner == owner && e.handle) {
            if (g_tickDepth == 0)
                Finish(e);
            else
                e.owner = nullptr, e.ownerLife.reset(), e.id = 0;
        }
    }
    if (g_tickDepth == 0) Compact();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) {
    for (const auto& e : Entries())
        if (e.id == handle.id && e.handle && !e.handle.done()) return true;
    return false;
}

void RoutineRunner::Tick() {
    auto& entries = Entries();
    const size_t count = entries.size();
    ++g_tickDepth;
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries[i];
        if (!e.handle) continue;
        // Stopped while running, or the owner is gone.
        // The owner's flag, not the token's expiry: handles to the owner keep the token.
        const auto ownerLife = e.ownerLife.lock();
        bool ownerGone = e.id == 0 || (e.owner && !(ownerLife && *ownerLife));
        if (ownerGone) {
            Finish(e);
            continue;
        }
        if (!e.handle.promise().wait.Ready()) continue;
        bool alive = Resume(e.handle, e.owner);
        Entry& after = entries[i]; // the vector may have grown
        if (!alive || after.id == 0) Finish(after);
    }
    --g_tickDepth;
    Compact();
}

size_t RoutineRunner::Count() {
    return Entries().size();
}

void RoutineRunner::Reset() {
    for (auto& e : Entries())
        Finish(e);
    Entries().clear();
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 110, "Engine::RoutineRunner",
                                           &Engine::RoutineRunner::Reset};
} // namespace
