/*
 * Three hooks give the physics world its place in the frame loop; the step gets the fixed delta,
 * the drawing the loop's fixed-step alpha.
 */
#include "Engine/Physics/PhysicsSystem.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics.h"

namespace Engine {

void InstallPhysicsHooks() {
    FrameLoop::AddHook(FramePhase::BeforeFixedUpdate, [] { Physics::RestorePlacements(); });
    FrameLoop::AddHook(FramePhase::AfterFixedUpdate, [] { Physics::Step(Time::FixedDeltaTime()); });
    FrameLoop::AddHook(FramePhase::AfterUpdate, [] { Physics::Interpolate(FrameLoop::FixedStepAlpha()); });
}

} // namespace Engine
