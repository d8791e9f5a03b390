// The life token of something that is not an engine object (an event, a handler set): reads
// false once its owner is gone, so a subscription that outlives the owner leaves it alone. Made
// on first ask; a copy of the owner has a life of its own.
#pragma once

#include <memory>

namespace Engine {

class LifeFlag {
public:
    LifeFlag() = default;
    LifeFlag(const LifeFlag&) {}
    LifeFlag& operator=(const LifeFlag&) { return *this; }
    ~LifeFlag() {
        if (alive_) *alive_ = false;
    }

    const std::shared_ptr<bool>& Token() const {
        if (!alive_) alive_ = std::make_shared<bool>(true);
        return alive_;
    }

private:
    mutable std::shared_ptr<bool> alive_;
};

} // namespace Engine
