// Hooks the physics world into the frame loop: bodies back at their physics placement before
// each fixed update, the physics step after it, and interpolated drawing after the frame update.
// The camera brains hook in after it (CameraBrain::InstallHooks), so their physics-step update
// sees the bodies already stepped.
#pragma once

namespace Engine {

void InstallPhysicsHooks();

} // namespace Engine
