// The race HUD: time left in a box at the top centre (on the first levels it first pulses
// large in its place, growing down no further than the band the camera keeps the car out of) with the
// race-progress bar under it (coloured from warm to green as the race goes on), the level and the drift
// points total at the top left, and the lap counter at the top right.
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Slider.h"
#include "Runtime/Race/Channels/SendTimeInformationChannelSo.h"
#include "Runtime/UI/Hud/DriftPointsDisplay.h"
#include "Runtime/UI/Hud/LevelVisualInformationController.h"
#include "Runtime/UI/Hud/SliderColorController.h"
#include "Runtime/UI/Hud/TimerAnimator.h"
#include "Scenes/UI/GameViews.h"
#include "Scenes/UI/UiAssets.h"
#include "Scenes/UI/UiKit.h"
#include "Scenes/UI/ViewBase.h"
#include "Scenes/Wire.h"

namespace Scenes {

using namespace UiKit;
using Engine::UI::RectTransform;
using Engine::UI::TextAnchor;

namespace {

Tarvio::UI::LevelProgressVisualController* BuildClock(RectTransform* rect, Engine::GameObject* go) {
    RectTransform* box = Place(rect, "Timer", {0.5f, 1.f}, {230.f, 86.f}, {0.f, -18.f});
    RoundedBox(box, Palette::Panel, 28)->SetRaycastTarget(false);
    // On the first levels the clock first pulses large in its place, clear of the road ahead;
    // later it drops in from above.
    auto* entrance = go->AddComponent<Tarvio::UI::TimerAnimator>();
    entrance->wiring = {
        .timerRectTransform = box,
        .tutorialStartPointRect = Place(rect, "Timer Tutorial Point", {0.5f, 1.f}, {}, {0.f, -18.f}),
        .defaultStartPointRect = Place(rect, "Timer Start Point", {0.5f, 1.f}, {}, {0.f, 110.f}),
        .keepClearOf = {}};
    auto* progress = go->AddComponent<Tarvio::UI::LevelProgressVisualController>();
    progress->wiring.timeLeftText = Label(Stretch(box, "Time Left"), "00:00", 58.f, Engine::Color::White());

    // The bar spans the middle of the window's width, whatever its shape.
    RectTransform* bar = Place(rect, "Race Progress", {0.5f, 1.f}, {0.f, 22.f}, {0.f, -116.f});
    bar->SetAnchors({0.32f, 1.f}, {0.68f, 1.f});
    RoundedBox(bar, {0.f, 0.f, 0.f, 0.35f}, 11)->SetRaycastTarget(false);
    RectTransform* fill = Stretch(bar, "Fill");
    Engine::UI::Image* fillImage = RoundedBox(fill, Palette::Go, 11);
    fillImage->SetRaycastTarget(false);
    auto* slider = bar->GetGameObject()->AddComponent<Engine::UI::Slider>();
    slider->SetInteractable(false);
    slider->SetFillRect(fill);
    auto* colour = bar->GetGameObject()->AddComponent<Tarvio::UI::SliderColorController>();
    colour->wiring.slider = slider;
    colour->wiring.fillImage = fillImage;
    colour->wiring.gradient.SetKeys({{Palette::Warm, 0.f}, {Palette::Sun, 0.5f}, {Palette::Go, 1.f}}, {});

    progress->wiring.progressSlider = slider;
    WireOptional(progress->wiring.sendTimeInformationChannel, UiAssets::TimeInformation);
    WireOptional(progress->wiring.sendProgressChannel, UiAssets::RaceProgress);
    return progress;
}

Tarvio::UI::LevelLoopsVisualController* BuildLaps(RectTransform* rect, Engine::GameObject* go) {
    RectTransform* box = Place(rect, "Laps", {1.f, 1.f}, {196.f, 86.f}, {-24.f, -18.f});
    RoundedBox(box, Palette::Panel, 28)->SetRaycastTarget(false);
    RectTransform* icon = Place(box, "Lap Icon", {0.f, 0.5f}, {44.f, 44.f});
    icon->SetPivot({0.5f, 0.5f});
    icon->SetAnchoredPosition({40.f, 0.f});
    Engine::UI::Image* disc = icon->GetGameObject()->AddComponent<Engine::UI::Image>();
    disc->SetSprite(Engine::UI::Sprites::Circle(64));
    disc->SetColor(Palette::Sun);
    disc->SetRaycastTarget(false);
    Label(Stretch(icon, "Lap Caption"), Key{"hud.lap"}, 15.f, Palette::Ink)
        ->SetShadow(Engine::Color::Clear(), {});
    RectTransform* count = Place(box, "Lap Count", {1.f, 0.5f}, {130.f, 80.f}, {-18.f, 0.f});
    auto* laps = go->AddComponent<Tarvio::UI::LevelLoopsVisualController>();
    laps->wiring = {.loopsCounterText =
                        Label(count, "1/1", 48.f, Engine::Color::White(), TextAnchor::MiddleRight),
                    .loopsImageRect = icon};
    WireOptional(laps->wiring.crossedFinishLineChannel, UiAssets::CrossedFinishLine);
    return laps;
}

} // namespace

ViewManagement::View* BuildHudView(RectTransform* root) {
    ViewManagement::View* view = MakeView(root, "Gameplay HUD View", UiAssets::ShowGameplayView);
    auto* rect = view->GetComponent<RectTransform>();
    Engine::GameObject* go = view->GetGameObject();

    auto* info = go->AddComponent<Tarvio::UI::LevelVisualInformationController>();
    info->wiring.progressVisualController = BuildClock(rect, go);
    info->wiring.loopsVisualController = BuildLaps(rect, go);

    // The level and the points sit on a panel: white and yellow text read on any ground.
    // Narrow enough to leave the clock its room on a portrait screen.
    RectTransform* stats = Place(rect, "Stats", {0.f, 1.f}, {212.f, 140.f}, {12.f, -14.f});
    if (auto* entrance = go->GetComponent<Tarvio::UI::TimerAnimator>())
        entrance->wiring.keepClearOf = {
            stats, info->wiring.loopsVisualController->wiring.loopsImageRect->ParentRect()};
    RoundedBox(stats, Palette::Panel, 28)->SetRaycastTarget(false);
    RectTransform* levelRect = Place(stats, "Level", {0.f, 1.f}, {190.f, 44.f}, {16.f, -8.f});
    auto* level = go->AddComponent<Tarvio::UI::CurrentLevelVisualController>();
    level->wiring.levelText = Label(levelRect, Key{"level.title", {{"level", "1"}}}, 30.f,
                                    Engine::Color::White(), TextAnchor::MiddleLeft);
    info->wiring.levelVisualController = level;

    RectTransform* driftCaption = Place(stats, "Drift Caption", {0.f, 1.f}, {190.f, 28.f}, {16.f, -54.f});
    Label(driftCaption, Key{"drift_points"}, 22.f, Palette::Sun, TextAnchor::MiddleLeft);
    RectTransform* driftValue = Place(stats, "Drift Points", {0.f, 1.f}, {190.f, 54.f}, {16.f, -80.f});
    auto* drift = go->AddComponent<Tarvio::UI::DriftPointsDisplay>();
    drift->wiring.driftPointsText =
        Label(driftValue, "0", 44.f, Engine::Color::White(), TextAnchor::MiddleLeft);
    WireOptional(drift->wiring.driftPointsChannel, UiAssets::DriftPointsTotal);
    return view;
}

} // namespace Scenes
