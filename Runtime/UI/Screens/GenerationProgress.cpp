/*
 * Three channels drive one progress bar while this component is enabled: a gameplay request shows
 * it, loading values fill it and a menu request hides it.
 */
#include "Runtime/UI/Screens/GenerationProgress.h"

#include "Engine/Core/GameObject.h"
#include "Runtime/Architecture/Channels/FloatChannelSO.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/UI/Displays/UIDisplays.h"

namespace Tarvio::UI {

void GenerationProgress::OnEnable() {
    ListenWhileEnabled(wiring.requestGameplay, &GenerationProgress::OnGameplayRequested);
    ListenWhileEnabled(wiring.requestMenu, &GenerationProgress::OnMenuRequested);
    ListenWhileEnabled(wiring.loadingProgress, &GenerationProgress::OnProgress);
}

void GenerationProgress::OnGameplayRequested() {
    wiring.progressBar->GetGameObject()->SetActive(true);
    // Clears the fill of an earlier load, which would otherwise show until the first progress
    // value arrives.
    wiring.progressBar->Refresh(0.f);
}

void GenerationProgress::OnMenuRequested() {
    wiring.progressBar->GetGameObject()->SetActive(false);
}

void GenerationProgress::OnProgress(float value) {
    wiring.progressBar->Refresh(value);
}

} // namespace Tarvio::UI
