// The pause of a race: Escape or P, losing the window's focus, or a request on the toggle-pause
// channel (any input may raise it) freezes game time and shows the "PAUSED" panel; a tap, the
// key, the resume button or another request resumes; its hint names the way to resume with the
// device in use. Getting the focus back leaves the race frozen: not one step runs under the
// overlay. The panel also leaves the race: Restart covers the screen and starts the level again
// from the start screen at once, Menu stays on the start screen; either way the race is over as a
// quit, frozen where it was paused. The panel sits below the car, or above it when the car is
// paused low on the screen, never over it. Outside the race state there is nothing to pause, and
// a pause still on when the race ends is let go.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/UiGeometry.h"
#include "Runtime/UI/Screens/ScreenExit.h"

#include <optional>
#include <string>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class RectTransform;
class Text;
} // namespace Engine::UI

namespace SOArchitecture::StateMachine {
class StateSO;
}
namespace Tarvio::Cars::Channels {
class CarChannelSO;
}
namespace Tarvio::GameFlow::Channels {
class LeaveGameplayChannelSo;
}

namespace Tarvio::UI {
namespace Buttons {
class Button;
}

class RacePause : public Engine::Component {
public:
    struct Wiring {
        // Shown while paused.
        Engine::GameObject* overlay = nullptr;
        // The race state: only it can be paused.
        SOArchitecture::StateMachine::StateSO* raceState = nullptr;
        // Each raise toggles the pause.
        SOArchitecture::Channels::VoidChannelSO* togglePause = nullptr;
        // Pressed (by the keys or pad while focused, or a tap) it resumes.
        Buttons::Button* resume = nullptr;
        // Says how to resume with the device in use: a tap, Enter, or the pad's button.
        Engine::UI::Text* hint = nullptr;
        // Leave the race: to start it again, or for the start screen.
        Buttons::Button* restart = nullptr;
        Buttons::Button* startScreen = nullptr;
        // The race ends through it (as a quit) once the screen is covered.
        GameFlow::Channels::LeaveGameplayChannelSo* leaveGameplay = nullptr;
        // The start screen's state, and its start request: a restart starts the race from it.
        SOArchitecture::StateMachine::StateSO* startScreenState = nullptr;
        SOArchitecture::Channels::VoidChannelSO* showGameplay = nullptr;
        // The cover, the music and the track on the way out, as the result screens leave.
        ScreenExit exit;
        // The panel kept clear of the car, and where the car is: the player's car, about
        // `carHalfLength` world units long each way from its centre.
        Engine::UI::RectTransform* panel = nullptr;
        Cars::Channels::CarChannelSO* playerSpawned = nullptr;
        float carHalfLength = 2.6f;
    };
    Wiring wiring;

    bool IsPaused() const { return paused_; }
    // True from a press of Restart or Menu until the race is left.
    bool IsLeaving() const { return leaving_; }
    void Pause();
    void Resume();
    void OnTogglePause();
    void OnFocusChanged(bool hasFocus);
    void Restart() { LeaveRace(true); }
    void LeaveForStartScreen() { LeaveRace(false); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool InRace() const;
    void ShowHint();
    void OnResumePressed();
    void LeaveRace(bool restart);
    void OnStateChanged(SOArchitecture::StateMachine::StateSO* from,
                        SOArchitecture::StateMachine::StateSO* to);
    // The car's place on screen (pixels from the bottom left), grown by a margin; none without
    // a car or a camera.
    std::optional<Engine::UI::Rect> CarOnScreen() const;
    void PlacePanelClearOfCar();

    bool paused_ = false;
    bool leaving_ = false;
    // The race was left to start it again: the start screen starts it once it is in.
    bool restartAsked_ = false;
    // The panel's anchor (and pivot) height as built, below the middle.
    float panelBelowY_ = 0.1f;
    // The time scale the race had; restored on resume.
    float resumeScale_ = 1.f;
    // The device and pad button the hint was last written for.
    std::string hintFor_;
};

} // namespace Tarvio::UI
