// The interface scene: the screen fader with its cover, and stand-in controls for the pre-game,
// win and game-over screens (a tap starts the race or leaves the result screen).
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Runtime/GameFlow/Fading/ScreenFader.h"
#include "Runtime/GameFlow/Placeholders/TapControl.h"
#include "Scenes/SceneAssets.h"
#include "Scenes/SceneBuilders.h"

namespace Scenes {

namespace {
void AddTapControl(Engine::Scene& scene, const char* name, const char* channel, const char* state,
                   bool advanceLevel) {
    using Engine::AssetDatabase;
    auto* control = Engine::GameObject::Create(name, &scene)->AddComponent<Tarvio::GameFlow::TapControl>();
    control->_channel = AssetDatabase::Load<SOArchitecture::BaseChannelSO>(channel);
    control->_activeState = AssetDatabase::Load<SOArchitecture::StateMachine::StateSO>(state);
    control->_advanceLevel = advanceLevel;
}
} // namespace

void BuildUIScene(Engine::Scene& scene) {
    using namespace Tarvio::GameFlow;
    using Corvex::Scripts::Systems::FadeGameSystem::ScreenCover;

    auto* fader = Engine::GameObject::Create("Screen Fader", &scene)->AddComponent<ScreenFader>();
    fader->_fadeChannel = Engine::AssetDatabase::Load<ScreenFadeChannelSO>(Assets::ScreenFadeChannel);
    auto* coverObject = Engine::GameObject::Create("Fade Cover", fader->GetTransform());
    auto* cover = coverObject->AddComponent<ScreenCover>();
    cover->color = Engine::Color::Black();
    // Uncovered at start: the stand-in screens never ask for the screen to be shown.
    cover->SetAlpha(0.f);
    coverObject->SetActive(false);
    fader->_fadeImage = cover;

    AddTapControl(scene, "Pre-Game Start Control", Assets::ShowGameplayChannel, Assets::PreGameState, false);
    AddTapControl(scene, "Win Next Control", Assets::ExitWinChannel, Assets::WinState, true);
    AddTapControl(scene, "Game Over Retry Control", Assets::ExitGameOverChannel, Assets::GameOverState,
                  false);
}

} // namespace Scenes
