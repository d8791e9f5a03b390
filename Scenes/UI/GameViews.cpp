#include "Scenes/UI/GameViews.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Runtime/Architecture/StateMachine/StateSO.h"
#include "Runtime/UI/Drawing/ScreenCoverPainter.h"
#include "Runtime/UI/Screens/RacePause.h"
#include "Runtime/UI/Views/View.h"
#include "Runtime/UI/Views/ViewManager.h"
#include "Scenes/SceneAssets.h"
#include "Scenes/UI/UiAssets.h"
#include "Scenes/UI/UiKit.h"
#include "Scenes/UI/ViewBase.h"
#include "Scenes/Wire.h"

namespace Scenes {

void BuildGameViews(Engine::Scene& scene) {
    Engine::UI::Canvas* canvas = Engine::UI::Canvas::Create("Interface", &scene);
    canvas->SetReferenceResolution({1280.f, 720.f});
    canvas->SetMatchWidthOrHeight(0.5f);
    Engine::GameObject* root = canvas->GetGameObject();
    root->AddComponent<Tarvio::UI::ScreenCoverPainter>();

    auto* manager = root->AddComponent<ViewManagement::ViewManager>();
    Engine::UI::RectTransform* rect = canvas->GetRectTransform();
    manager->wiring = {
        // Views must be listening before the game flow enters its first state.
        .initializationMode = ViewManagement::InitializationMode::Awake,
        // The garage draws its own screen in its scene; its view here only clears the others away.
        .views = {BuildPreGameView(rect), BuildHudView(rect), BuildWinView(rect), BuildGameOverView(rect),
                  MakeView(rect, "Garage View", UiAssets::ShowGarageView)}};
    BuildPauseOverlay(rect);
}

void BuildPauseOverlay(Engine::UI::RectTransform* root) {
    using namespace UiKit;
    // Over every screen; the dimmer keeps taps from reaching what is under it.
    Engine::UI::RectTransform* overlay = Stretch(root, "Pause Overlay");
    FlatBox(overlay, {0.02f, 0.04f, 0.10f, 0.55f});
    Engine::UI::RectTransform* panel = Place(overlay, "Panel", {0.5f, 0.5f}, {460.f, 220.f});
    RoundedBox(panel, Palette::Panel, 36);
    Label(Place(panel, "Title", {0.5f, 1.f}, {420.f, 100.f}, {0.f, -24.f}), Key{"pause.title"}, 72.f,
          Palette::Sun);
    Label(Place(panel, "Hint", {0.5f, 0.f}, {420.f, 50.f}, {0.f, 34.f}), Key{"pause.resume"}, 30.f,
          Engine::Color::White());
    auto* pause = root->GetGameObject()->AddComponent<Tarvio::UI::RacePause>();
    pause->wiring.overlay = overlay->GetGameObject();
    WireRequired(pause->wiring.raceState, Assets::GameplayState);
    WireRequired(pause->wiring.togglePause, Assets::TogglePauseChannel);
}

} // namespace Scenes
