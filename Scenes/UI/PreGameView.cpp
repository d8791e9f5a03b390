// The pre-game screen: the level number large at the top, a hint at the one-touch control, and
// a pulsing "TAP TO START" (both name the pad's button once a pad is in use); a tap anywhere but
// on the settings controls and the garage button starts the race.
#include "Engine/Core/GameObject.h"
#include "Runtime/Collection/Unlock/NewCarReveal.h"
#include "Runtime/Framework/Debugging/CornerTapGuard.h"
#include "Runtime/GameFlow/Fading/ScreenFadeChannelSO.h"
#include "Runtime/UI/Animations/PulseScale.h"
#include "Runtime/UI/Hud/CurrentLevelVisualController.h"
#include "Runtime/UI/Screens/ChannelButton.h"
#include "Runtime/UI/Screens/ControlHints.h"
#include "Runtime/UI/Screens/PreGameStateVisualController.h"
#include "Runtime/UI/Views/ViewBlocker.h"
#include "Scenes/Collection/CollectionAssets.h"
#include "Scenes/SceneAssets.h"
#include "Scenes/UI/GameViews.h"
#include "Scenes/UI/UiAssets.h"
#include "Scenes/UI/UiKit.h"
#include "Scenes/UI/ViewBase.h"
#include "Scenes/Wire.h"

namespace Scenes {

using namespace UiKit;
using Engine::UI::RectTransform;

namespace {

// The way into the garage, where the player's cars and paint jobs are; none in a build without it.
void BuildGarageButton(RectTransform* parent) {
    SOArchitecture::BaseChannelSO* channel = nullptr;
    WireOptional(channel, CollectionAssets::OpenGarageChannel);
    if (!channel) return;
    Tarvio::UI::Buttons::Button* button = PillButton(parent, "Garage", {0.f, 0.f}, {200.f, 64.f},
                                                     {24.f, 20.f}, Key{"pregame.garage"}, Palette::Panel);
    button->GetGameObject()->AddComponent<Tarvio::UI::ChannelButton>()->wiring = {.button = button,
                                                                                  .channel = channel};
}

} // namespace

ViewManagement::View* BuildPreGameView(RectTransform* root, Tarvio::UI::SettingsScreen* settings) {
    ViewManagement::View* view = MakeView(root, "Pre-Game View", UiAssets::ShowPreGameView);
    auto* rect = view->GetComponent<RectTransform>();
    Engine::GameObject* go = view->GetGameObject();
    // The first tap counts as soon as the start screen is drawn, while its panel still pops in
    // and the screen still fades in from black.
    go->GetComponent<ViewManagement::Components::ViewBlocker>()->wiring.blockWhileShowing = false;

    // The level and the hint sit on a panel, as the race HUD's texts do: white text reads on a
    // snowfield or a pale desert as well as on grass. Narrow enough for a portrait screen.
    RectTransform* heading = Place(rect, "Heading Panel", {0.5f, 1.f}, {680.f, 240.f}, {0.f, -86.f});
    RoundedBox(heading, Palette::Panel, 36)->SetRaycastTarget(false);
    RectTransform* title = Place(heading, "Level", {0.5f, 1.f}, {640.f, 130.f}, {0.f, -8.f});
    auto* level = go->AddComponent<Tarvio::UI::CurrentLevelVisualController>();
    level->wiring.levelText =
        Label(title, Key{"level.title", {{"level", "1"}}}, 96.f, Engine::Color::White());

    // Across the panel, wrapping onto a second line where it is long.
    RectTransform* hint = Place(heading, "Hint", {0.5f, 1.f}, {0.f, 90.f}, {0.f, -140.f});
    hint->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    hint->SetOffsetMin({28.f, hint->OffsetMin().y});
    hint->SetOffsetMax({-28.f, hint->OffsetMax().y});
    Engine::UI::Text* hintText =
        Label(hint, Key{"pregame.hint"}, 28.f, Engine::Color::White(), Engine::UI::TextAnchor::UpperCenter);
    hintText->SetWrap(true);

    // Under the heading, once, after a car was claimed.
    RectTransform* banner = Place(rect, "New Car Banner", {0.5f, 1.f}, {560.f, 68.f});
    banner->SetPivot({0.5f, 0.5f});
    banner->SetAnchoredPosition({0.f, -374.f});
    RoundedBox(banner, Palette::Go, 34)->SetRaycastTarget(false);
    go->AddComponent<Tarvio::Collection::NewCarReveal>()->wiring = {
        .banner = banner->GetGameObject(),
        .text = Label(Stretch(banner, "Caption"), Key{"pregame.new_car", {{"car", ""}}}, 36.f,
                      Engine::Color::White())};
    banner->GetGameObject()->SetActive(false);

    RectTransform* call = Place(rect, "Tap To Start", {0.5f, 0.f}, {500.f, 92.f}, {0.f, 90.f});
    RoundedBox(call, Palette::Sun, 40)->SetRaycastTarget(false);
    // Inset from the rounded ends, for a caption that has to shrink to fit.
    RectTransform* callCaption = Stretch(call, "Caption");
    callCaption->SetOffsetMin({30.f, 0.f});
    callCaption->SetOffsetMax({-30.f, 0.f});
    Engine::UI::Text* callText = Label(callCaption, Key{"pregame.start"}, 44.f, Palette::Ink);
    callText->SetShadow(Engine::Color::Clear(), {});
    go->AddComponent<Tarvio::UI::ControlHints>()->wiring = {.hint = hintText, .call = callText};
    call->SetPivot({0.5f, 0.5f});
    call->SetAnchoredPosition({0.f, 136.f});
    call->GetGameObject()->AddComponent<Tarvio::UI::PulseScale>();

    auto* controller = go->AddComponent<Tarvio::UI::PreGameStateVisualController>();
    controller->wiring.levelVisualController = level;
    WireRequired(controller->wiring.screenFadeChannelSO, Assets::ScreenFadeChannel);

    // The start control covers the whole screen and lies on top, so any tap starts.
    Tarvio::UI::Buttons::Button* button = ScreenTap(rect, "Start Control");
    button->wiring.triggerType = Tarvio::UI::Buttons::TriggerType::PointerDown;
    // Keys and pads start from it, ringed around its call.
    button->wiring.focusFrame = call;
    button->wiring.defaultFocus = true;
    auto* raiser = button->GetGameObject()->AddComponent<Tarvio::UI::ChannelButton>();
    raiser->wiring.button = button;
    WireRequired(raiser->wiring.channel, Assets::ShowGameplayChannel);
    // The first tap of a debug corner gesture lands on these, not on the start control. Top left
    // and bottom right only: the other two corners hold the settings and garage buttons, and a
    // tap with no position (an input script's bare "down") lands at the bottom left.
    for (Engine::Vector2 corner : {Engine::Vector2{0.f, 1.f}, Engine::Vector2{1.f, 0.f}}) {
        RectTransform* guard = Place(rect, "Debug Corner", corner, {64.f, 64.f});
        FlatBox(guard, Engine::Color::Clear());
        guard->GetGameObject()->AddComponent<Corvex::Scripts::Systems::CornerTapGuard>()->wiring.corner =
            corner;
    }
    // Above the start control: a press on a switch changes the setting, not the screen.
    BuildSettingsControls(rect, settings);
    BuildGarageButton(rect);

    AddPopIn(view, {heading});
    return view;
}

} // namespace Scenes
