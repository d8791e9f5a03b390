#include "Scenes/UI/GameViews.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Runtime/UI/Drawing/ScreenCoverPainter.h"
#include "Runtime/UI/Views/View.h"
#include "Runtime/UI/Views/ViewManager.h"

namespace Scenes {

void BuildGameViews(Engine::Scene& scene) {
    Engine::UI::Canvas* canvas = Engine::UI::Canvas::Create("Interface", &scene);
    canvas->SetReferenceResolution({1280.f, 720.f});
    canvas->SetMatchWidthOrHeight(0.5f);
    Engine::GameObject* root = canvas->GetGameObject();
    root->AddComponent<Tarvio::UI::ScreenCoverPainter>();

    auto* manager = root->AddComponent<ViewManagement::ViewManager>();
    // Views must be listening before the game flow enters its first state.
    manager->initializationMode = ViewManagement::InitializationMode::Awake;
    Engine::UI::RectTransform* rect = canvas->GetRectTransform();
    manager->views = {BuildPreGameView(rect), BuildHudView(rect), BuildWinView(rect),
                      BuildGameOverView(rect)};
}

} // namespace Scenes
