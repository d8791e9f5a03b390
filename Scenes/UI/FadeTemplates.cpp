// The framework fade system's templates: its holder object and the three fade animations.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Runtime/Framework/FadeGameSystem/FadeGameManager.h"
#include "Runtime/Framework/FadeGameSystem/Presets/AlphaFade.h"
#include "Runtime/Framework/FadeGameSystem/Presets/CircleFade.h"
#include "Runtime/Framework/FadeGameSystem/Presets/DiagonalFade.h"
#include "Scenes/SceneBuilders.h"

namespace Scenes {

namespace {
using Corvex::Scripts::Systems::FadeGameSystem::ScreenCover;

ScreenCover* AddCover(Engine::GameObject& object, float alpha, Engine::Vector2 size = {}) {
    auto* cover = object.AddComponent<ScreenCover>();
    cover->color = Engine::Color::Black();
    cover->SetAlpha(alpha);
    cover->size = size;
    return cover;
}
} // namespace

void RegisterFadeTemplates() {
    using namespace Corvex::Presets;
    Engine::Templates::Register(
        Corvex::Scripts::Systems::FadeGameSystem::FadeGameManager::FadeSystemTemplate,
        [](Engine::GameObject& root) {
            root.AddComponent<Corvex::Scripts::Systems::FadeGameSystem::FadeGameManagerBehaviour>();
        });

    Engine::Templates::Register("Game Fade System/Alpha Fade", [](Engine::GameObject& root) {
        auto* fade = root.AddComponent<AlphaFade>();
        fade->fadeImage = AddCover(root, 0.f);
        fade->fadeDurationAnim = 0.5f;
        fade->fadeEase = Engine::Ease::InOutSine;
    });

    Engine::Templates::Register("Game Fade System/Circle Fade", [](Engine::GameObject& root) {
        auto* fade = root.AddComponent<CircleFade>();
        fade->fadeImage = AddCover(root, 0.f);
        auto* circle = Engine::GameObject::Create("Circle", root.GetTransform());
        fade->circleTransform = circle->GetTransform();
        fade->circleMask = AddCover(*circle, 1.f, {1600.f, 1600.f});
        fade->circleMask->SetEnabled(false);
        fade->circleTargetScale = 1.f;
        fade->fadeDurationAnim = 0.4f;
        fade->backgroundEase = Engine::Ease::OutQuad;
        fade->circledEase = Engine::Ease::InOutCubic;
    });

    Engine::Templates::Register("Game Fade System/Diagonal Fade", [](Engine::GameObject& root) {
        auto* fade = root.AddComponent<DiagonalFade>();
        // Each square is also the image that fades.
        auto* first = Engine::GameObject::Create("Square 1", root.GetTransform());
        auto* second = Engine::GameObject::Create("Square 2", root.GetTransform());
        fade->fadeSquare1 = fade->fadeImage1 = AddCover(*first, 0.f, {1600.f, 1600.f});
        fade->fadeSquare2 = fade->fadeImage2 = AddCover(*second, 0.f, {1600.f, 1600.f});
        fade->fadeDurationAnim = 0.6f;
        fade->backgroundEase = Engine::Ease::Linear;
        fade->diagonalEase = Engine::Ease::InOutQuad;
    });
}

} // namespace Scenes
