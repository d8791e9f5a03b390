#include "Runtime/UI/Screens/RacePause.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Localization.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Application.h"
#include "Engine/UI/Text.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/UI/Buttons/Button.h"

namespace Tarvio::UI {

using Engine::Input;
using Engine::Key;
using Engine::Time;

void RacePause::Awake() {
    if (wiring.overlay) wiring.overlay->SetActive(false);
    if (wiring.togglePause) wiring.togglePause->Register(this, &RacePause::OnTogglePause);
    if (wiring.resume) wiring.resume->OnClick().Add({this, &RacePause::Resume});
    Engine::Application::FocusChanged.Add({this, &RacePause::OnFocusChanged});
}

void RacePause::OnDestroy() {
    if (wiring.togglePause) wiring.togglePause->Unregister(this, &RacePause::OnTogglePause);
    if (wiring.resume) wiring.resume->OnClick().Remove({this, &RacePause::Resume});
    Engine::Application::FocusChanged.Remove({this, &RacePause::OnFocusChanged});
    if (paused_) Resume();
}

bool RacePause::InRace() const {
    return wiring.raceState &&
           SOArchitecture::StateMachine::StateMachineRunner::GetCurrentState() == wiring.raceState;
}

void RacePause::Pause() {
    if (paused_ || !InRace()) return;
    paused_ = true;
    resumeScale_ = Time::TimeScale() > 0.f ? Time::TimeScale() : 1.f;
    Time::SetTimeScale(0.f);
    if (wiring.overlay) wiring.overlay->SetActive(true);
    ShowHint();
}

void RacePause::Resume() {
    if (!paused_) return;
    paused_ = false;
    Time::SetTimeScale(resumeScale_);
    if (wiring.overlay) wiring.overlay->SetActive(false);
}

void RacePause::OnTogglePause() {
    if (paused_)
        Resume();
    else
        Pause();
}

void RacePause::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) {
        Pause();
        return;
    }
    // The framework's focus pause, which heard the focus first (it starts with the program),
    // has just let time run again: the race stays frozen before the next frame's physics steps
    // run, not only from this component's next update.
    if (paused_ && Time::TimeScale() > 0.f) {
        resumeScale_ = Time::TimeScale();
        Time::SetTimeScale(0.f);
    }
}

void RacePause::Update() {
    if (paused_ && !InRace()) {
        Resume();
        return;
    }
    // Escape, P, or a pad's Start.
    const bool key =
        Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::P) || Input::GetKeyDown(Key::Pause);
    if (!paused_) {
        if (key) Pause();
        return;
    }
    // Whoever let time run meanwhile (the window's focus coming back), the race stays frozen.
    if (Time::TimeScale() > 0.f) {
        resumeScale_ = Time::TimeScale();
        Time::SetTimeScale(0.f);
    }
    ShowHint();
    if (key || Input::PointerPressedThisFrame()) Resume();
}

void RacePause::ShowHint() {
    if (!wiring.hint) return;
    const Engine::InputDevice device = Input::LastDevice();
    const std::string button = device == Engine::InputDevice::Gamepad ? Input::PadHoldButtonName() : "";
    const std::string hintFor = std::to_string(static_cast<int>(device)) + button;
    if (hintFor == hintFor_) return;
    hintFor_ = hintFor;
    if (device == Engine::InputDevice::Gamepad)
        // The pad's button name as the player's language calls it, as on the pre-game screen.
        wiring.hint->SetTextKey("pause.resume_button", {{"button", Engine::Localization::Content(button)}});
    else
        wiring.hint->SetTextKey(device == Engine::InputDevice::Keyboard ? "pause.resume_key"
                                                                        : "pause.resume");
}

} // namespace Tarvio::UI
