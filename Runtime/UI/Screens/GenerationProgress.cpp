/*
 * Drives a loading bar from three channels while the component is enabled. The gameplay request
 * opens a load by showing the bar at zero, progress values then refill it, and the menu request
 * takes it off screen. Every wired reference is optional, so a missing channel or bar just drops
 * that part.
 */
#include "Runtime/UI/Screens/GenerationProgress.h"

#include "Engine/Core/GameObject.h"
#include "Runtime/Architecture/Channels/FloatChannelSO.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/UI/Displays/UIDisplays.h"

namespace Tarvio::UI {

void GenerationProgress::OnEnable() {
    if (wiring.requestGameplay)
        wiring.requestGameplay->Register(this, &GenerationProgress::OnGameplayRequested);
    if (wiring.requestMenu) wiring.requestMenu->Register(this, &GenerationProgress::OnMenuRequested);
    if (wiring.loadingProgress) wiring.loadingProgress->Register(this, &GenerationProgress::OnProgress);
}

// Mirrors OnEnable pair by pair, so that no channel keeps a handler of a disabled component.
void GenerationProgress::OnDisable() {
    if (wiring.requestGameplay)
        wiring.requestGameplay->Unregister(this, &GenerationProgress::OnGameplayRequested);
    if (wiring.requestMenu) wiring.requestMenu->Unregister(this, &GenerationProgress::OnMenuRequested);
    if (wiring.loadingProgress) wiring.loadingProgress->Unregister(this, &GenerationProgress::OnProgress);
}

void GenerationProgress::OnGameplayRequested() {
    if (!wiring.progressBar) return;
    wiring.progressBar->GetGameObject()->SetActive(true);
    // Clears the fill left by an earlier load, which would otherwise show until the first progress
    // value arrives.
    wiring.progressBar->Refresh(0.f);
}

void GenerationProgress::OnMenuRequested() {
    if (wiring.progressBar) wiring.progressBar->GetGameObject()->SetActive(false);
}

// Passes the value on unchanged and does not check whether the bar is showing.
void GenerationProgress::OnProgress(float value) {
    if (wiring.progressBar) wiring.progressBar->Refresh(value);
}

} // namespace Tarvio::UI
