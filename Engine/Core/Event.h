// A multicast notification of Delegates. Safe to change while it is being raised: handlers
// removed during a raise are skipped, handlers added during a raise are first called by the next.
#pragma once

#include "Engine/Core/Delegate.h"
#include "Engine/Core/LifeFlag.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {

template <class... Args> class Event {
public:
    using Handler = Delegate<void(Args...)>;

    // Reads false once the event is gone, so a subscription that outlives it leaves it alone.
    const std::shared_ptr<bool>& LifeToken() const { return life_.Token(); }

    void Add(const Handler& handler) {
        if (!handler || Contains(handler)) return;
        handlers_.push_back(handler);
    }
    void Remove(const Handler& handler) {
        for (auto& h : handlers_) {
            if (h == handler) {
                h = Handler();
                dirty_ = true;
            }
        }
        if (depth_ == 0) Compact();
    }
    bool Contains(const Handler& handler) const {
        return std::any_of(handlers_.begin(), handlers_.end(),
                           [&](const Handler& h) { return h == handler; });
    }
    void Clear() {
        for (auto& h : handlers_)
            h = Handler();
        dirty_ = true;
        if (depth_ == 0) Compact();
    }
    size_t Count() const {
        return std::count_if(handlers_.begin(), handlers_.end(), [](const Handler& h) { return bool(h); });
    }

    void Invoke(Args... args) {
        const size_t count = handlers_.size();
        ++depth_;
        struct Guard {
            Event* e;
            ~Guard() {
                if (--e->depth_ == 0) e->Compact();
            }
        } guard{this};
        for (size_t i = 0; i < count && i < handlers_.size(); ++i) {
            // Copy: the vector may grow (and move) while the handler runs.
            Handler h = handlers_[i];
            if (h) h(args...);
        }
    }

private:
    void Compact() {
        if (!dirty_) return;
        handlers_.erase(
            std::remove_if(handlers_.begin(), handlers_.end(), [](const Handler& h) { return !h; }),
            handlers_.end());
        dirty_ = false;
    }

    std::vector<Handler> handlers_;
    LifeFlag life_;
    int depth_ = 0;
    bool dirty_ = false;
};

} // namespace Engine
