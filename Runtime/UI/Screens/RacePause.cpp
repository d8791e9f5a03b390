#include "Runtime/UI/Screens/RacePause.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Localization.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Application.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/Cars/Channels/CarChannelSO.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/UI/Buttons/Button.h"

namespace Tarvio::UI {

using Engine::Input;
using Engine::Key;
using Engine::Time;
using SOArchitecture::StateMachine::StateMachineRunner;

namespace {
// Screen pixels kept between the car and the panel.
constexpr float CarMargin = 12.f;

bool Overlap(const Engine::UI::Rect& a, const Engine::UI::Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}
} // namespace

void RacePause::Awake() {
    wiring.overlay->SetActive(false);
    panelBelowY_ = wiring.panel->AnchorMin().y;
    ListenWhileAlive(wiring.togglePause, &RacePause::OnTogglePause);
    ListenWhileAlive(&wiring.resume->OnClick(), &RacePause::OnResumePressed);
    ListenWhileAlive(&wiring.restart->OnClick(), &RacePause::Restart);
    ListenWhileAlive(&wiring.startScreen->OnClick(), &RacePause::LeaveForStartScreen);
    ListenWhileAlive(&Engine::Application::FocusChanged, &RacePause::OnFocusChanged);
    ListenWhileAlive(&StateMachineRunner::StateChanged, &RacePause::OnStateChanged);
}

void RacePause::OnDestroy() {
    if (paused_) Resume();
}

bool RacePause::InRace() const {
    return StateMachineRunner::GetCurrentState() == wiring.raceState;
}

void RacePause::Pause() {
    if (paused_ || !InRace()) return;
    paused_ = true;
    resumeScale_ = Time::TimeScale() > 0.f ? Time::TimeScale() : 1.f;
    Time::SetTimeScale(0.f);
    wiring.overlay->SetActive(true);
    PlacePanelClearOfCar();
    ShowHint();
}

void RacePause::Resume() {
    if (!paused_) return;
    paused_ = false;
    leaving_ = false;
    Time::SetTimeScale(resumeScale_);
    wiring.overlay->SetActive(false);
}

void RacePause::OnResumePressed() {
    if (!leaving_) Resume();
}

void RacePause::OnTogglePause() {
    if (leaving_) return;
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

void RacePause::LeaveRace(bool restart) {
    if (!paused_ || leaving_) return;
    leaving_ = true;
    restartAsked_ = restart;
    // The race stays frozen under the cover; it ends as it was paused.
    wiring.exit.CoverThenLeave(
        this, [this] { wiring.leaveGameplay->Raise(GameFlow::LeaveGameplayStatus::Quit); },
        ScreenExit::Timing::Real);
}

void RacePause::OnStateChanged(SOArchitecture::StateMachine::StateSO*,
                               SOArchitecture::StateMachine::StateSO* to) {
    if (!restartAsked_ || to == wiring.raceState) return;
    restartAsked_ = false;
    // The start screen takes the request at once and starts as soon as the race scenes are in.
    if (to == wiring.startScreenState) wiring.showGameplay->Raise();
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
    if (key && !leaving_) Resume();
}

std::optional<Engine::UI::Rect> RacePause::CarOnScreen() const {
    Cars::Car* car = wiring.playerSpawned->LastValue().GetCar();
    Engine::Camera* camera = Engine::Camera::Main();
    if (!car || !camera) return std::nullopt;
    const int w = Engine::Screen::Width();
    const int h = Engine::Screen::Height();
    const Engine::Vector3 body = car->GetTransform()->Position();
    const Engine::Vector3 at = camera->WorldToScreenPoint(body, w, h);
    if (at.z <= 0.f) return std::nullopt;
    const Engine::Vector3 side =
        camera->WorldToScreenPoint(body + camera->GetTransform()->Right() * wiring.carHalfLength, w, h);
    const float reach = Engine::Vector2::Distance({at.x, at.y}, {side.x, side.y}) + CarMargin;
    return Engine::UI::Rect{at.x - reach, at.y - reach, 2.f * reach, 2.f * reach};
}

void RacePause::PlacePanelClearOfCar() {
    // Below the middle as built (its anchor is its pivot); mirrored, as far above it.
    Engine::UI::RectTransform& panel = *wiring.panel;
    auto placeAt = [&panel](float y) {
        panel.SetAnchors({panel.AnchorMin().x, y}, {panel.AnchorMax().x, y});
        panel.SetPivot({panel.Pivot().x, y});
    };
    placeAt(panelBelowY_);
    const std::optional<Engine::UI::Rect> car = CarOnScreen();
    if (!car || !Overlap(panel.ScreenBounds(), *car)) return;
    placeAt(1.f - panelBelowY_);
    if (Overlap(panel.ScreenBounds(), *car)) placeAt(panelBelowY_);
}

void RacePause::ShowHint() {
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
