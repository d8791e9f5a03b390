// Covers one of the debug overlays' corner zones (a square a tenth of the screen's width wide) on
// a screen whose whole area is a tap target, so that the first tap of a corner gesture lands on
// nothing: it does not start the race behind it. The gesture itself reads the raw pointer.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector2.h"

namespace Corvex::Scripts::Systems {

class CornerTapGuard : public Engine::Component {
public:
    struct Wiring {
        // The corner, (0, 0) bottom left to (1, 1) top right.
        Engine::Vector2 corner;
    } wiring;

    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();
};

} // namespace Corvex::Scripts::Systems
