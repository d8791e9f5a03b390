// A race path held by a car: reads as absent once the path's scene object is gone (its level
// was unloaded), so a car never follows a road that no longer exists.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Weak.h"
#include "Runtime/Levels/IRacePath.h"

namespace Tarvio::Cars {

class RacePathHandle {
public:
    RacePathHandle() = default;
    RacePathHandle(Levels::IRacePath* path)
        : path_(path), life_(dynamic_cast<Engine::Object*>(path)), tracked_(life_.Get() != nullptr) {}

    Levels::IRacePath* Get() const { return tracked_ && !life_ ? nullptr : path_; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    Levels::IRacePath* path_ = nullptr;
    Engine::Weak<Engine::Object> life_;
    bool tracked_ = false;
};

} // namespace Tarvio::Cars
