// The handler set behind every channel: handlers identified by target and method, held once,
// called in registration order. A raise walks the live array by index without copying it, so a
// handler may register or unregister on the very set that is calling it: removals leave a
// tombstone that the walk skips, additions land past the walk's end (first called by the next
// raise), and the array is compacted only once no raise is walking it.
#pragma once

#include "Engine/Core/Delegate.h"
#include "Engine/Core/LifeFlag.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace SOArchitecture {

template <class... Args> class ListenerSet {
public:
    using Handler = Engine::Delegate<void(Args...)>;

    // False when the handler was already registered (or is empty).
    bool Add(const Handler& handler) {
        if (!handler || Find(handler) != NotFound) return false;
        indexByTarget_.emplace(handler.Target(), entries_.size());
        entries_.push_back(handler);
        return true;
    }

    // False when the handler was not registered.
    bool Remove(const Handler& handler) {
        const size_t index = Find(handler);
        if (index == NotFound) return false;
        EraseIndex(handler.Target(), index);
        entries_[index] = Handler();
        ++tombstones_;
        // Amortised: an idle set compacts once half of it is tombstones.
        if (depth_ == 0 && tombstones_ * 2 > entries_.size()) Compact();
        return true;
    }

    bool Contains(const Handler& handler) const { return Find(handler) != NotFound; }
    // Reads false once the set is gone (a subscription that outlives it leaves it alone).
    const std::shared_ptr<bool>& LifeToken() const { return life_.Token(); }
    size_t Count() const { return entries_.size() - tombstones_; }
    bool Empty() const { return Count() == 0; }

    // Calls every handler registered when the walk began and still registered when reached. An
    // exception from a handler ends the walk and propagates; the set stays consistent.
    void Invoke(Args... args) {
        const size_t end = entries_.size();
        ++depth_;
        struct Guard {
            ListenerSet* set;
            ~Guard() {
                if (--set->depth_ == 0 && set->tombstones_ > 0) set->Compact();
            }
        } guard{this};
        for (size_t i = 0; i < end; ++i) {
            if (!entries_[i]) continue;
            // A copy of the one entry: the array may grow (and move) while the handler runs, and
            // the handler may unregister itself.
            Handler handler = entries_[i];
            handler(args...);
        }
    }

private:
    static constexpr size_t NotFound = static_cast<size_t>(-1);

    size_t Find(const Handler& handler) const {
        auto [first, last] = indexByTarget_.equal_range(handler.Target());
        for (auto it = first; it != last; ++it)
            if (entries_[it->second] == handler) return it->second;
        return NotFound;
    }

    void EraseIndex(const void* target, size_t index) {
        auto [first, last] = indexByTarget_.equal_range(target);
        for (auto it = first; it != last; ++it) {
            if (it->second == index) {
                indexByTarget_.erase(it);
                return;
            }
        }
    }

    // Drops the tombstones, keeping the order of the live handlers.
    void Compact() {
        size_t out = 0;
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i]) entries_[out++] = entries_[i];
        entries_.resize(out);
        tombstones_ = 0;
        indexByTarget_.clear();
        for (size_t i = 0; i < entries_.size(); ++i)
            indexByTarget_.emplace(entries_[i].Target(), i);
    }

    std::vector<Handler> entries_;
    std::unordered_multimap<const void*, size_t> indexByTarget_;
    size_t tombstones_ = 0;
    int depth_ = 0;
    Engine::LifeFlag life_;
};

} // namespace SOArchitecture
