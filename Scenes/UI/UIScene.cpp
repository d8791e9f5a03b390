// The interface scene: the screen fader with its cover, and the game's screens.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Runtime/GameFlow/Fading/ScreenFader.h"
#include "Scenes/SceneAssets.h"
#include "Scenes/SceneBuilders.h"
#include "Scenes/UI/GameViews.h"

namespace Scenes {

void BuildUIScene(Engine::Scene& scene) {
    using namespace Tarvio::GameFlow;
    using Corvex::Scripts::Systems::FadeGameSystem::ScreenCover;

    auto* fader = Engine::GameObject::Create("Screen Fader", &scene)->AddComponent<ScreenFader>();
    fader->wiring.fadeChannel = Engine::AssetDatabase::Load<ScreenFadeChannelSO>(Assets::ScreenFadeChannel);
    auto* coverObject = Engine::GameObject::Create("Fade Cover", fader->GetTransform());
    auto* cover = coverObject->AddComponent<ScreenCover>();
    cover->wiring.color = Engine::Color::Black();
    // Covered at start: the pre-game screen uncovers it when shown.
    cover->SetAlpha(1.f);
    fader->wiring.fadeImage = cover;

    BuildGameViews(scene);
}

} // namespace Scenes
