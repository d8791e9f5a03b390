/*
 * Turns pointer releases into double taps and runs the action of the corner where the second tap
 * lands. Update converts the pixel position to fractions of the screen and the time to
 * milliseconds, then OnTapReleased does the judging against the time of the previous tap.
 */
#include "Runtime/Framework/Debugging/DebuggingManagerBehaviour.h"

#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Services/DebugConsole.h"
#include "Runtime/Framework/Debugging/DebuggingManager.h"

namespace Corvex::Scripts::Systems {

void DebuggingManagerBehaviour::Awake() {
    // Scaling the height by the aspect ratio keeps the zone square in pixels: at 1920x1080 it is
    // 0.1 of the width and about 0.178 of the height, 192 pixels each way.
    dynamicOffset_ = {Offset, Offset * Engine::Screen::Aspect()};
}

void DebuggingManagerBehaviour::Update() {
    if (!Engine::Input::ScreenPointerReleasedThisFrame()) return;
    const Engine::Vector2 at = Engine::Input::PointerPosition();
    // At least 1, so a screen reporting zero size does not cause a division by zero.
    const float width = static_cast<float>(std::max(1, Engine::Screen::Width()));
    const float height = static_cast<float>(std::max(1, Engine::Screen::Height()));
    OnTapReleased({at.x / width, at.y / height}, Engine::Time::RealtimeSinceStartup() * 1000.0);
}

void DebuggingManagerBehaviour::OnTapReleased(Engine::Vector2 p, double now) {
    // A tap after a longer pause only starts a new pair, wherever it lands. Taps at 5000 and 5300
    // ms make a pair, and only the second one's position counts.
    if (now - lastTapTime_ > MaxIntervalBetweenTaps) {
        lastTapTime_ = now;
        return;
    }
    lastTapTime_ = now;
    const float zoneWidth = dynamicOffset_.x, zoneHeight = dynamicOffset_.y;
    const bool left = p.x<zoneWidth, right = p.x> 1.f - zoneWidth;
    const bool top = p.y > 1.f - zoneHeight, bottom = p.y < zoneHeight;
    if (left && top) {
        Engine::Services::DebugConsole::ToggleFrameRateCounter();
        // Forgetting the time keeps a third quick tap from pairing with this one.
        lastTapTime_ = 0.0;
    }
    if (right && top) {
        Engine::Services::DebugConsole::Open();
        lastTapTime_ = 0.0;
    }
    if (right && bottom) {
        if (DebuggingManager::BottomRightCornerTrigger) DebuggingManager::BottomRightCornerTrigger();
        lastTapTime_ = 0.0;
    }
    if (left && bottom) {
        if (DebuggingManager::BottomLeftCornerTrigger) DebuggingManager::BottomLeftCornerTrigger();
        lastTapTime_ = 0.0;
    }
}

} // namespace Corvex::Scripts::Systems
