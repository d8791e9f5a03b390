#include "Scenes/UI/GameViews.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Runtime/Architecture/StateMachine/StateSO.h"
#include "Runtime/Cars/Channels/CarChannelSO.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/UI/Drawing/ScreenCoverPainter.h"
#include "Runtime/UI/Screens/RacePause.h"
#include "Runtime/UI/Screens/SettingsScreen.h"
#include "Runtime/UI/Screens/Toast.h"
#include "Runtime/UI/Views/View.h"
#include "Runtime/UI/Views/ViewManager.h"
#include "Scenes/Gameplay/RaceAssets.h"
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
    // The settings screen, the pause and the notices on a canvas of their own over the screens,
    // which the view manager brings to the front of theirs as they show.
    Engine::UI::Canvas* over = Engine::UI::Canvas::Create("Interface Over Screens", &scene);
    over->SetReferenceResolution({1280.f, 720.f});
    over->SetMatchWidthOrHeight(0.5f);
    over->SetSortingOrder(canvas->SortingOrder() + 10);
    Tarvio::UI::SettingsScreen* settings = BuildSettingsScreen(over->GetRectTransform());
    manager->wiring = {
        // Views must be listening before the game flow enters its first state.
        .initializationMode = ViewManagement::InitializationMode::Awake,
        // The garage draws its own screen in its scene; its view here only clears the others away.
        .views = {BuildPreGameView(rect, settings), BuildHudView(rect), BuildWinView(rect),
                  BuildGameOverView(rect), MakeView(rect, "Garage View", UiAssets::ShowGarageView)}};
    BuildPauseOverlay(over->GetRectTransform());
    BuildToast(over->GetRectTransform());
}

void BuildToast(Engine::UI::RectTransform* root) {
    using namespace UiKit;
    // Across the top between the corner buttons, wrapping on a narrow screen.
    Engine::UI::RectTransform* panel = Place(root, "Toast", {0.5f, 1.f}, {0.f, 84.f}, {0.f, -10.f});
    panel->SetAnchors({0.14f, 1.f}, {0.86f, 1.f});
    RoundedBox(panel, {0.07f, 0.09f, 0.16f, 0.88f}, 28)->SetRaycastTarget(false);
    auto* group = panel->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    Engine::UI::RectTransform* textRect = Stretch(panel, "Text");
    textRect->SetOffsetMin({20.f, 6.f});
    textRect->SetOffsetMax({-20.f, -6.f});
    Engine::UI::Text* text = Label(textRect, "", 22.f, Engine::Color::White());
    text->SetWrap(true);
    // A long path has no space to break at: it shrinks to the width instead.
    text->SetShrinkToFit(true);
    auto* toast = root->GetGameObject()->AddComponent<Tarvio::UI::Toast>();
    toast->wiring.panel = panel->GetGameObject();
    toast->wiring.group = group;
    toast->wiring.text = text;
}

void BuildPauseOverlay(Engine::UI::RectTransform* root) {
    using namespace UiKit;
    // Over every screen; the dimmer keeps taps from reaching what is under it.
    Engine::UI::RectTransform* overlay = Stretch(root, "Pause Overlay");
    FlatBox(overlay, {0.02f, 0.04f, 0.10f, 0.55f});
    // A tap anywhere but on the panel's other buttons resumes; keys and pads press it by its pill.
    Tarvio::UI::Buttons::Button* resume = ScreenTap(overlay, "Resume");
    resume->wiring.triggerType = Tarvio::UI::Buttons::TriggerType::PointerDown;
    resume->wiring.defaultFocus = true;
    // Below the middle, where the camera keeps the car, so the paused car and the road ahead stay
    // in sight (the pause moves it above the car when the car is low on the screen).
    Engine::UI::RectTransform* panel = Place(overlay, "Panel", {0.5f, 0.04f}, {620.f, 192.f});
    RoundedBox(panel, Palette::Panel, 36)->SetRaycastTarget(false);
    Label(Place(panel, "Title", {0.5f, 1.f}, {560.f, 60.f}, {0.f, -8.f}), Key{"pause.title"}, 52.f,
          Palette::Sun);
    Engine::UI::Text* hint = Label(Place(panel, "Hint", {0.5f, 1.f}, {560.f, 30.f}, {0.f, -68.f}),
                                   Key{"pause.resume"}, 22.f, Engine::Color::White());
    // A row of three: resume in the middle, where the focus starts.
    constexpr Engine::Vector2 ButtonSize{184.f, 64.f};
    constexpr float Row = 18.f, Step = 198.f;
    Engine::UI::RectTransform* resumePill = Place(panel, "Resume Pill", {0.5f, 0.f}, ButtonSize, {0.f, Row});
    PillFor(resumePill, Key{"pause.continue"}, Palette::Go, resume);
    resumePill->GetGameObject()->GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    resume->wiring.focusFrame = resumePill;
    auto* pause = root->GetGameObject()->AddComponent<Tarvio::UI::RacePause>();
    pause->wiring.overlay = overlay->GetGameObject();
    pause->wiring.resume = resume;
    pause->wiring.hint = hint;
    pause->wiring.restart = PillButton(panel, "Restart", {0.5f, 0.f}, ButtonSize, {-Step, Row},
                                       Key{"pause.restart"}, Palette::Warm);
    pause->wiring.startScreen = PillButton(panel, "Start Screen", {0.5f, 0.f}, ButtonSize, {Step, Row},
                                           Key{"pause.start_screen"}, Palette::PanelLight);
    pause->wiring.panel = panel;
    WireRequired(pause->wiring.raceState, Assets::GameplayState);
    WireRequired(pause->wiring.togglePause, Assets::TogglePauseChannel);
    WireRequired(pause->wiring.leaveGameplay, Assets::LeaveGameplayChannel);
    WireRequired(pause->wiring.startScreenState, Assets::PreGameState);
    WireRequired(pause->wiring.showGameplay, Assets::ShowGameplayChannel);
    WireRequired(pause->wiring.playerSpawned, RaceAssets::PlayerSpawnedChannel);
    WireRequired(pause->wiring.exit.screenFadeChannelSO, Assets::ScreenFadeChannel);
    WireOptional(pause->wiring.exit.switchTrackChannel, UiAssets::SwitchTrack);
    WireOptional(pause->wiring.exit.switchAudioVolumeChannel, UiAssets::SwitchMusicVolume);
}

} // namespace Scenes
