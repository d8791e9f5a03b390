#include "Engine/EngineSystems.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Tween/TweenRunner.h"

namespace Engine {

void InstallSystems(SystemsOptions options) {
    FrameLoop::ClearHooks();
    FrameLoop::AddHook(FramePhase::AfterUpdate,
                       [] { TweenRunner::Tick(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    InstallPhysicsAndCameraHooks();
    if (options.sound) AudioSystem::OpenDevice();
    FrameLoop::AddHook(FramePhase::AfterLateUpdate, [] { AudioSystem::Update(Time::UnscaledDeltaTime()); });
}

} // namespace Engine
