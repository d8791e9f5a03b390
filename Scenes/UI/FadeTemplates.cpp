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

// Gives every fade the same black cover. Covers on a template's root leave the size at zero, while
// the circle and the squares pass their own.
ScreenCover* AddCover(Engine::GameObject& object, float alpha, Engine::Vector2 size = {}) {
    auto* cover = object.AddComponent<ScreenCover>();
    cover->wiring.color = Engine::Color::Black();
    cover->SetAlpha(alpha);
    cover->wiring.size = size;
    return cover;
}
} // namespace

// Registering stores the recipes; the objects and covers are made when a template is built, on the
// root handed to it.
void RegisterFadeTemplates() {
    using namespace Corvex::Presets;
    Engine::Templates::Register(
        Corvex::Scripts::Systems::FadeGameSystem::FadeGameManager::FadeSystemTemplate,
        [](Engine::GameObject& root) {
            // Registered under the manager's own constant rather than a literal, so the two names
            // cannot drift apart.
            root.AddComponent<Corvex::Scripts::Systems::FadeGameSystem::FadeGameManagerBehaviour>();
        });

    Engine::Templates::Register("Game Fade System/Alpha Fade", [](Engine::GameObject& root) {
        auto* fade = root.AddComponent<AlphaFade>();
        // Starts fully transparent, so a newly made fade does not black out the screen before it
        // plays.
        fade->wiring.fadeImage = AddCover(root, 0.f);
        fade->wiring.fadeDurationAnim = 0.5f;
        fade->wiring.fadeEase = Engine::Ease::InOutSine;
    });

    Engine::Templates::Register("Game Fade System/Circle Fade", [](Engine::GameObject& root) {
        auto* fade = root.AddComponent<CircleFade>();
        fade->wiring.fadeImage = AddCover(root, 0.f);
        // The circle is a child with its own transform, so scaling it leaves the backdrop on the
        // root alone.
        auto* circle = Engine::GameObject::Create("Circle", root.GetTransform());
        fade->wiring.circleTransform = circle->GetTransform();
        fade->wiring.circleMask = AddCover(*circle, 1.f, {1600.f, 1600.f});
        // Unlike the other covers this one is opaque from the start, so it is switched off to keep
        // it from showing before the fade needs it.
        fade->wiring.circleMask->SetEnabled(false);
        fade->wiring.circleTargetScale = 1.f;
        // One duration serves both the backdrop and the circle; their separate eases below set
        // them apart.
        fade->wiring.fadeDurationAnim = 0.4f;
        fade->wiring.backgroundEase = Engine::Ease::OutQuad;
        fade->wiring.circledEase = Engine::Ease::InOutCubic;
    });

    Engine::Templates::Register("Game Fade System/Diagonal Fade", [](Engine::GameObject& root) {
        auto* fade = root.AddComponent<DiagonalFade>();
        // Each square is also the image that fades.
        auto* first = Engine::GameObject::Create("Square 1", root.GetTransform());
        auto* second = Engine::GameObject::Create("Square 2", root.GetTransform());
        // Both fields receive the same pointer, so moving the square and fading the image act on
        // one cover. The root itself carries no cover here, unlike in the other two fades.
        fade->wiring.fadeSquare1 = fade->wiring.fadeImage1 = AddCover(*first, 0.f, {1600.f, 1600.f});
        fade->wiring.fadeSquare2 = fade->wiring.fadeImage2 = AddCover(*second, 0.f, {1600.f, 1600.f});
        fade->wiring.fadeDurationAnim = 0.6f;
        // The fading is even over the 0.6 seconds, while the diagonal part has an ease of its own
        // that starts and ends slowly.
        fade->wiring.backgroundEase = Engine::Ease::Linear;
        fade->wiring.diagonalEase = Engine::Ease::InOutQuad;
    });
}

} // namespace Scenes
