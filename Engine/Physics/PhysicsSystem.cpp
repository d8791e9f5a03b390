#include "Engine/Physics/PhysicsSystem.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/CameraBrain.h"

namespace Engine {

void InstallPhysicsAndCameraHooks() {
    FrameLoop::AddHook(FramePhase::BeforeFixedUpdate, [] { Physics::RestorePlacements(); });
    FrameLoop::AddHook(FramePhase::AfterFixedUpdate, [] {
        Physics::Step(Time::FixedDeltaTime());
        CameraBrain::FixedStepAll(Time::FixedDeltaTime());
    });
    FrameLoop::AddHook(FramePhase::AfterUpdate, [] { Physics::Interpolate(FrameLoop::FixedStepAlpha()); });
    FrameLoop::AddHook(FramePhase::AfterLateUpdate,
                       [] { CameraBrain::LateUpdateAll(Time::DeltaTime(), FrameLoop::FixedStepAlpha()); });
}

} // namespace Engine
