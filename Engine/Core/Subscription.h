// A handler held on a source (a channel's Register/Unregister, an event's Add/Remove) for as long
// as the subscription lives: released when it is dropped, reset or destroyed, so no hand-written
// unregister has to mirror the register. A source that goes first is left alone: the
// subscription reads the source's life token before it lets go.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class Subscription {
public:
    Subscription() = default;
    ~Subscription() { Release(); }
    Subscription(Subscription&& other) noexcept
        : sourceAlive_(std::move(other.sourceAlive_)), release_(std::exchange(other.release_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Release();
            sourceAlive_ = std::move(other.sourceAlive_);
            release_ = std::exchange(other.release_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Holds `handler` on `source` until released.
    template <class Source, class Handler> static Subscription Bind(Source& source, const Handler& handler) {
        Subscription subscription;
        subscription.sourceAlive_ = source.LifeToken();
        if constexpr (requires { source.Register(handler); }) {
            source.Register(handler);
            subscription.release_ = [&source, handler] { source.Unregister(handler); };
        } else {
            source.Add(handler);
            subscription.release_ = [&source, handler] { source.Remove(handler); };
        }
        return subscription;
    }

    bool Bound() const { return release_ != nullptr; }
    // Takes the handler off its source (unless the source is gone); harmless when not bound.
    void Release() {
        auto release = std::exchange(release_, nullptr);
        if (release && sourceAlive_ && *sourceAlive_) release();
        sourceAlive_.reset();
    }

private:
    std::shared_ptr<const bool> sourceAlive_;
    std::function<void()> release_;
};

} // namespace Engine
