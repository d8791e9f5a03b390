// Hooks the physics world and the camera brains into the frame loop: bodies back at their
// physics placement before each fixed update, the physics step and the brains' physics-step
// update after it, interpolated drawing after the frame update, and the brains' frame update
// after late update.
#pragma once

namespace Engine {

void InstallPhysicsAndCameraHooks();

} // namespace Engine
