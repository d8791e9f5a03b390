// The debugging overlays' corner gestures: a second tap within 400 ms of the first, in a
// square corner zone a tenth of the screen's width wide, toggles the frame-rate counter (top
// left), opens the debug console (top right) or runs the bottom-right or bottom-left trigger.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector2.h"

namespace Corvex::Scripts::Systems {

class DebuggingManagerBehaviour : public Engine::Component {
public:
    static constexpr double MaxIntervalBetweenTaps = 400.0; // milliseconds
    static constexpr float Offset = 0.1f;

    void Awake() override;
    void Update() override;

    // A release at `position` (0..1 from the bottom left) at `nowMilliseconds`.
    void OnTapReleased(Engine::Vector2 position, double nowMilliseconds);

private:
    double lastTapTime_ = 0.0;
    // The corner zone's size as fractions of the screen's width and height.
    Engine::Vector2 dynamicOffset_{Offset, Offset};
};

} // namespace Corvex::Scripts::Systems
