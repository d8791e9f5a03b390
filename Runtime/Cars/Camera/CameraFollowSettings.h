// What the race camera follows and when it updates; sent when the car is lost or comes back.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Weak.h"

namespace Tarvio::Cars {

class CameraFollowSettings {
public:
    // The camera system's update timing: 0 physics step, 1 after the frame update, 2 per target,
    // 3 manual.
    using UpdateTiming = int;

    CameraFollowSettings() = default;
    CameraFollowSettings(Engine::GameObject* followTarget, UpdateTiming updateMethod)
        : followTarget_(followTarget), updateMethod_(updateMethod) {}

    // None when the camera should stay where it is.
    Engine::GameObject* FollowTarget() const { return followTarget_.Get(); }
    UpdateTiming UpdateMethod() const { return updateMethod_; }

private:
    Engine::Weak<Engine::GameObject> followTarget_;
    UpdateTiming updateMethod_ = 0;
};

} // namespace Tarvio::Cars
