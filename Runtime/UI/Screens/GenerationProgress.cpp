#include "Runtime/UI/Screens/GenerationProgress.h"

#include "Engine/Core/GameObject.h"
#include "Runtime/Architecture/Channels/FloatChannelSO.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/UI/Displays/UIDisplays.h"

namespace Tarvio::UI {

void GenerationProgress::OnEnable() {
    if (_requestGameplay) _requestGameplay->Register(this, &GenerationProgress::OnGameplayRequested);
    if (_requestMenu) _requestMenu->Register(this, &GenerationProgress::OnMenuRequested);
    if (_loadingProgress) _loadingProgress->Register(this, &GenerationProgress::OnProgress);
}

void GenerationProgress::OnDisable() {
    if (_requestGameplay) _requestGameplay->Unregister(this, &GenerationProgress::OnGameplayRequested);
    if (_requestMenu) _requestMenu->Unregister(this, &GenerationProgress::OnMenuRequested);
    if (_loadingProgress) _loadingProgress->Unregister(this, &GenerationProgress::OnProgress);
}

void GenerationProgress::OnGameplayRequested() {
    if (!_progressBar) return;
    _progressBar->GetGameObject()->SetActive(true);
    _progressBar->Refresh(0.f);
}

void GenerationProgress::OnMenuRequested() {
    if (_progressBar) _progressBar->GetGameObject()->SetActive(false);
}

void GenerationProgress::OnProgress(float value) {
    if (_progressBar) _progressBar->Refresh(value);
}

} // namespace Tarvio::UI
