// Keeps the screen black from the first frame until the interface's own full-screen cover is up:
// the frames before it have no camera and no screens yet (the bare sky), and shown between black
// ones they flash. Made by the boot scene, it outlives the boot scene's unloading and goes once
// another full-screen cover is visible.
#pragma once

#include "Engine/Core/Component.h"

namespace Tarvio::GameFlow {

class BootCover : public Engine::Component {
public:
    // Adds the cover (opaque black, the whole screen) to `object`, which is kept across scene loads.
    static BootCover* AddTo(Engine::GameObject& object);

    void LateUpdate() override;
};

} // namespace Tarvio::GameFlow
