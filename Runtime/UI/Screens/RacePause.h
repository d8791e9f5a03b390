// The pause of a race: Escape or P, losing the window's focus, or a request on the toggle-pause
// channel (any input may raise it) freezes game time and shows the "PAUSED" overlay; a tap, the
// key, the overlay's resume button or another request resumes; its hint names the way to resume
// with the device in use. Getting the focus back leaves the
// race frozen: not one step runs under the overlay. Outside the race state there is nothing to
// pause, and a pause still on when the race ends is let go.
#pragma once

#include "Engine/Core/Component.h"

#include <string>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace SOArchitecture::Channels {
class VoidChannelSO;
}
namespace SOArchitecture::StateMachine {
class StateSO;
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
    };
    Wiring wiring;

    bool IsPaused() const { return paused_; }
    void Pause();
    void Resume();
    void OnTogglePause();
    void OnFocusChanged(bool hasFocus);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool InRace() const;
    void ShowHint();

    bool paused_ = false;
    // The time scale the race had; restored on resume.
    float resumeScale_ = 1.f;
    // The device and pad button the hint was last written for.
    std::string hintFor_;
};

} // namespace Tarvio::UI
