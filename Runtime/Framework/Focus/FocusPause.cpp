/*
 * Focus and pause notifications both end in SetPaused, which keeps one flag and acts only when it
 * changes.
 */
#include "Runtime/Framework/Focus/FocusPause.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Application.h"

namespace Corvex::Scripts::Systems {

void FocusPause::Awake() {
    ListenWhileAlive(&Engine::Application::FocusChanged, &FocusPause::OnFocusChanged);
    ListenWhileAlive(&Engine::Application::PauseChanged, &FocusPause::OnPauseChanged);
}

void FocusPause::OnDestroy() {
    // Gives time and sound back if the component dies while the game is paused.
    if (paused_) SetPaused(false);
}

void FocusPause::OnFocusChanged(bool hasFocus) {
    SetPaused(!hasFocus);
}

void FocusPause::OnPauseChanged(bool paused) {
    SetPaused(paused);
}

void FocusPause::SetPaused(bool paused) {
    // Focus loss followed by a pause would otherwise save the already zeroed scale, and the return
    // would restore 0.
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        savedTimeScale_ = Engine::Time::TimeScale();
        Engine::Time::SetTimeScale(0.f);
    } else if (Engine::Time::TimeScale() == 0.f) {
        // A saved 0.5 comes back as 0.5, but only if the scale is still 0.
        Engine::Time::SetTimeScale(savedTimeScale_);
    }
    Engine::AudioSystem::SetMuted(paused);
}

} // namespace Corvex::Scripts::Systems
