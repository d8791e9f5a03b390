// The result screens over the finished race: a dimmed scene, a panel that pops in with the race
// time, the best time and the drift points (after a loss, why it was lost), the car unlock card
// below it and the screen's button: a green "NEXT" after a win, an orange "RETRY" after a loss.
// Each waits a moment, so the flight off the road or the finish celebration is seen first. As
// everywhere in this one-touch game, a tap anywhere on the screen presses the button (a press begun
// before the screen appeared is not a tap); while a full unlock bar offers its car, the choices
// take the button's place instead.
#include "Engine/Core/GameObject.h"
#include "Runtime/Audio/EndGameAudioVolumeController.h"
#include "Runtime/Collection/Channels/OpenCarCustomizationChannelSo.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/Race/Channels/SendTimeInformationChannelSo.h"
#include "Runtime/UI/Screens/GameOverReasonText.h"
#include "Runtime/UI/Screens/PointsTextController.h"
#include "Runtime/UI/Screens/ResultExitController.h"
#include "Runtime/UI/Screens/ResultTimeTexts.h"
#include "Scenes/Collection/CollectionAssets.h"
#include "Scenes/SceneAssets.h"
#include "Scenes/UI/GameViews.h"
#include "Scenes/UI/UiAssets.h"
#include "Scenes/UI/UiKit.h"
#include "Scenes/UI/UnlockCard.h"
#include "Scenes/UI/ViewBase.h"
#include "Scenes/Wire.h"

namespace Scenes {

using namespace UiKit;
using Engine::UI::RectTransform;

namespace {

// The stack from the screen's centre: the panel, the unlock card, the button.
constexpr Engine::Vector2 PanelSize{600.f, 330.f};
constexpr float PanelCentre = 162.f;
constexpr float CardCentre = -119.f;
constexpr float ButtonCentre = -281.f;

void WireExit(Tarvio::UI::ResultExitController* exit, Tarvio::UI::Buttons::Button* button,
              const char* exitChannel, Tarvio::Collection::SendAddCarCustomizationChecker* checker) {
    exit->wiring.button = button;
    WireRequired(exit->wiring.screenFadeChannelSO, Assets::ScreenFadeChannel);
    WireRequired(exit->wiring.exitChannel, exitChannel);
    WireOptional(exit->wiring.switchTrackChannel, UiAssets::SwitchTrack);
    WireOptional(exit->wiring.switchAudioVolumeChannel, UiAssets::SwitchMusicVolume);
    exit->wiring.sendAddCarCustomizationChecker = checker;
    WireOptional(exit->wiring.openCarCustomizationChannel, CollectionAssets::OpenCarCustomizationChannel);
}

// The music drops while a result screen shows; its exit brings it back. The screen starts
// hidden, so the music is not lowered by building it.
void DuckMusicWhileShown(ViewManagement::View* view) {
    auto* duck =
        view->GetGameObject()->AddComponent<Tarvio::Runtime::Systems::Audio::EndGameAudioVolumeController>();
    WireOptional(duck->wiring.switchAudioVolumeChannel, UiAssets::SwitchMusicVolume);
    view->GetGameObject()->SetActive(false);
}

// The dimmer also keeps taps from reaching anything under the screen.
void Dim(RectTransform* rect, Engine::Color color) {
    FlatBox(Stretch(rect, "Dimmer"), color);
}

RectTransform* Panel(RectTransform* screen) {
    RectTransform* panel = Place(screen, "Panel", {0.5f, 0.5f}, PanelSize);
    panel->SetPivot({0.5f, 0.5f});
    panel->SetAnchoredPosition({0.f, PanelCentre});
    RoundedBox(panel, Palette::Panel, 36);
    return panel;
}

// Race time, best time and drift points, from `top` down the panel.
void AddRaceResults(RectTransform* panel, float top) {
    auto* time = panel->GetGameObject()->AddComponent<Tarvio::UI::CurrentTimeTextController>();
    time->wiring.currentTimeText =
        Label(Place(panel, "Time", {0.5f, 1.f}, {560.f, 48.f}, {0.f, top}),
              Key{"result.time", {{"time", "--:--"}}}, 38.f, Engine::Color::White());
    auto* best = panel->GetGameObject()->AddComponent<Tarvio::UI::BestTimeTextController>();
    best->wiring.bestTimeText =
        Label(Place(panel, "Best", {0.5f, 1.f}, {560.f, 40.f}, {0.f, top - 46.f}),
              Key{"result.best", {{"time", "--:--"}}}, 30.f, {0.80f, 0.88f, 1.f, 1.f});
    WireOptional(time->wiring.sendTimeInformationChannel, UiAssets::LevelEndTimeData);
    best->wiring.sendTimeInformationChannel = time->wiring.sendTimeInformationChannel;

    Label(Place(panel, "Points Caption", {0.5f, 1.f}, {560.f, 30.f}, {0.f, top - 100.f}), Key{"drift_points"},
          26.f, Palette::Sun);
    auto* points = panel->GetGameObject()->AddComponent<Tarvio::UI::PointsTextController>();
    points->wiring.pointsText = Label(Place(panel, "Points", {0.5f, 1.f}, {560.f, 62.f}, {0.f, top - 132.f}),
                                      "0", 56.f, Engine::Color::White());
    WireOptional(points->wiring.sendDriftPointsChannel, UiAssets::SendDriftPoints);
}

// The screen's own button over the whole screen, with its pill where the stack ends.
template <class Controller>
RectTransform* AddExit(RectTransform* rect, const char* name, const Key& caption, Engine::Color color,
                       const char* exitChannel, const char* winExit, const char* gameOverExit) {
    RectTransform* pill = Place(rect, name, {0.5f, 0.5f}, {320.f, 92.f});
    pill->SetPivot({0.5f, 0.5f});
    pill->SetAnchoredPosition({0.f, ButtonCentre});
    Tarvio::UI::Buttons::Button* tap = ScreenTap(rect, std::string(name) + " Control");
    PillFor(pill, caption, color, tap);
    tap->wiring.focusFrame = pill;
    tap->wiring.defaultFocus = true;
    auto* checker = BuildUnlockCard({.screen = rect,
                                     .cardPosition = {0.f, CardCentre},
                                     .choicesPosition = {0.f, ButtonCentre},
                                     .ordinaryElements = {pill->GetGameObject(), tap->GetGameObject()},
                                     .exitWinChannel = winExit,
                                     .exitGameOverChannel = gameOverExit});
    WireExit(tap->GetGameObject()->AddComponent<Controller>(), tap, exitChannel, checker);
    return pill;
}

} // namespace

ViewManagement::View* BuildWinView(RectTransform* root) {
    ViewManagement::View* view = MakeView(root, "Win View", UiAssets::ShowWinView);
    // The finish confetti and the arch's punch play first.
    view->wiring.showDelay = 1.3f;
    auto* rect = view->GetComponent<RectTransform>();
    Dim(rect, {0.02f, 0.05f, 0.12f, 0.4f});

    RectTransform* panel = Panel(rect);
    Label(Place(panel, "Title", {0.5f, 1.f}, {560.f, 64.f}, {0.f, -20.f}), Key{"win.title"}, 46.f,
          Palette::Sun);
    AddRaceResults(panel, -92.f);
    RectTransform* next = AddExit<Tarvio::UI::NextButtonController>(
        rect, "Next", Key{"win.next"}, Palette::Go, Assets::ExitWinChannel, Assets::ExitWinChannel, nullptr);
    AddPopIn(view, {panel, next});
    DuckMusicWhileShown(view);
    return view;
}

ViewManagement::View* BuildGameOverView(RectTransform* root) {
    ViewManagement::View* view = MakeView(root, "Game Over View", UiAssets::ShowGameOverView);
    // The car's flight off the road plays first.
    view->wiring.showDelay = 1.1f;
    auto* rect = view->GetComponent<RectTransform>();
    Dim(rect, {0.15f, 0.02f, 0.04f, 0.4f});

    RectTransform* panel = Panel(rect);
    Label(Place(panel, "Title", {0.5f, 1.f}, {560.f, 70.f}, {0.f, -14.f}), Key{"lose.title"}, 60.f,
          {1.f, 0.42f, 0.38f, 1.f});
    // Why the race was lost, written from outside the screen, which is inactive while hidden.
    auto* reason = root->GetGameObject()->AddComponent<Tarvio::UI::GameOverReasonText>();
    reason->wiring.text = Label(Place(panel, "Reason", {0.5f, 1.f}, {560.f, 36.f}, {0.f, -84.f}),
                                Key{Tarvio::UI::GameOverReasonText::OffTheRoad}, 26.f, Engine::Color::White(),
                                Engine::UI::TextAnchor::MiddleCenter, false);
    WireOptional(reason->wiring.timeInformation, UiAssets::TimeInformation);
    WireRequired(reason->wiring.leaveGameplay, Assets::LeaveGameplayChannel);
    AddRaceResults(panel, -124.f);
    RectTransform* retry = AddExit<Tarvio::UI::RetryButtonController>(
        rect, "Retry", Key{"lose.retry"}, Palette::Warm, Assets::ExitGameOverChannel, nullptr,
        Assets::ExitGameOverChannel);
    AddPopIn(view, {panel, retry});
    DuckMusicWhileShown(view);
    return view;
}

} // namespace Scenes
