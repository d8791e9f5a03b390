#include "Scenes/UI/GameViews.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Runtime/UI/Drawing/ScreenCoverPainter.h"
#include "Runtime/UI/Views/View.h"
#include "Runtime/UI/Views/ViewManager.h"
#include "Scenes/UI/UiAssets.h"
#include "Scenes/UI/ViewBase.h"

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
    // The garage draws its own screen in its scene; its view here only clears the others away.
    manager->views = {BuildPreGameView(rect), BuildHudView(rect), BuildWinView(rect), BuildGameOverView(rect),
                      MakeView(rect, "Garage View", UiAssets::ShowGarageView)};
}

} // namespace Scenes
