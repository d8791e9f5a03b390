// The result screens over the finished race: a dimmed scene and a panel that pops in. The win
// screen shows the race time, the best time and the drift points with a green "NEXT"; the
// game-over screen an orange "RETRY". As everywhere in this one-touch game, a tap anywhere on
// the screen presses the button (a press begun before the screen appeared is not a tap).
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Runtime/Audio/EndGameAudioVolumeController.h"
#include "Runtime/UI/Screens/PointsTextController.h"
#include "Runtime/UI/Screens/ResultExitController.h"
#include "Runtime/UI/Screens/ResultTimeTexts.h"
#include "Scenes/SceneAssets.h"
#include "Scenes/UI/GameViews.h"
#include "Scenes/UI/UiAssets.h"
#include "Scenes/UI/UiKit.h"
#include "Scenes/UI/ViewBase.h"

namespace Scenes {

using namespace UiKit;
using Engine::UI::RectTransform;
using SOArchitecture::Channels::VoidChannelSO;

namespace {

void WireExit(Tarvio::UI::ResultExitController* exit, Tarvio::UI::Buttons::Button* button,
              const char* exitChannel) {
    using Tarvio::Runtime::Systems::Audio::Channels::SwitchAudioVolumeChannelSo;
    exit->button = button;
    exit->screenFadeChannelSO =
        Engine::AssetDatabase::Load<Tarvio::GameFlow::ScreenFadeChannelSO>(Assets::ScreenFadeChannel);
    exit->exitChannel = Engine::AssetDatabase::Load<VoidChannelSO>(exitChannel);
    exit->switchTrackChannel = OptionalAsset<VoidChannelSO>(UiAssets::SwitchTrack);
    exit->switchAudioVolumeChannel = OptionalAsset<SwitchAudioVolumeChannelSo>(UiAssets::SwitchMusicVolume);
}

// The music drops while a result screen shows; its exit brings it back. The screen starts
// hidden, so the music is not lowered by building it.
void DuckMusicWhileShown(ViewManagement::View* view) {
    using Tarvio::Runtime::Systems::Audio::Channels::SwitchAudioVolumeChannelSo;
    auto* duck =
        view->GetGameObject()->AddComponent<Tarvio::Runtime::Systems::Audio::EndGameAudioVolumeController>();
    duck->switchAudioVolumeChannel = OptionalAsset<SwitchAudioVolumeChannelSo>(UiAssets::SwitchMusicVolume);
    view->GetGameObject()->SetActive(false);
}

// The dimmer also keeps taps from reaching anything under the screen.
void Dim(RectTransform* rect, Engine::Color color) {
    FlatBox(Stretch(rect, "Dimmer"), color);
}

} // namespace

ViewManagement::View* BuildWinView(RectTransform* root) {
    ViewManagement::View* view = MakeView(root, "Win View", UiAssets::ShowWinView);
    auto* rect = view->GetComponent<RectTransform>();
    Dim(rect, {0.02f, 0.05f, 0.12f, 0.4f});

    RectTransform* panel = Place(rect, "Panel", {0.5f, 0.5f}, {600.f, 450.f}, {0.f, 30.f});
    RoundedBox(panel, Palette::Panel, 36);
    Label(Place(panel, "Title", {0.5f, 1.f}, {560.f, 80.f}, {0.f, -26.f}), "LEVEL COMPLETE!", 48.f,
          Palette::Sun);

    auto* time = panel->GetGameObject()->AddComponent<Tarvio::UI::CurrentTimeTextController>();
    time->currentTimeText = Label(Place(panel, "Time", {0.5f, 1.f}, {560.f, 56.f}, {0.f, -124.f}),
                                  "TIME: --:--", 42.f, Engine::Color::White());
    auto* best = panel->GetGameObject()->AddComponent<Tarvio::UI::BestTimeTextController>();
    best->bestTimeText = Label(Place(panel, "Best", {0.5f, 1.f}, {560.f, 50.f}, {0.f, -180.f}), "BEST: --:--",
                               34.f, {0.80f, 0.88f, 1.f, 1.f});
    auto* endTimes =
        OptionalAsset<Tarvio::Race::Channels::SendLevelEndTimeDataChannelSo>(UiAssets::LevelEndTimeData);
    time->sendTimeInformationChannel = endTimes;
    best->sendTimeInformationChannel = endTimes;

    Label(Place(panel, "Points Caption", {0.5f, 1.f}, {560.f, 36.f}, {0.f, -252.f}), "DRIFT POINTS", 28.f,
          Palette::Sun);
    auto* points = panel->GetGameObject()->AddComponent<Tarvio::UI::PointsTextController>();
    points->pointsText = Label(Place(panel, "Points", {0.5f, 1.f}, {560.f, 70.f}, {0.f, -288.f}), "0", 62.f,
                               Engine::Color::White());
    points->sendDriftPointsChannel =
        OptionalAsset<Tarvio::Race::Channels::SendDriftPointsChannelSo>(UiAssets::SendDriftPoints);

    RectTransform* next = Place(panel, "Next", {0.5f, 0.f}, {320.f, 92.f});
    next->SetPivot({0.5f, 0.5f}); // presses shrink it about its centre
    next->SetAnchoredPosition({});
    Tarvio::UI::Buttons::Button* tap = ScreenTap(rect, "Next Control");
    PillFor(next, "NEXT", Palette::Go, tap);
    WireExit(tap->GetGameObject()->AddComponent<Tarvio::UI::NextButtonController>(), tap,
             Assets::ExitWinChannel);

    AddPopIn(view, {panel, next});
    DuckMusicWhileShown(view);
    return view;
}

ViewManagement::View* BuildGameOverView(RectTransform* root) {
    ViewManagement::View* view = MakeView(root, "Game Over View", UiAssets::ShowGameOverView);
    auto* rect = view->GetComponent<RectTransform>();
    Dim(rect, {0.15f, 0.02f, 0.04f, 0.4f});

    RectTransform* panel = Place(rect, "Panel", {0.5f, 0.5f}, {600.f, 300.f}, {0.f, 30.f});
    RoundedBox(panel, Palette::Panel, 36);
    Label(Place(panel, "Title", {0.5f, 1.f}, {560.f, 90.f}, {0.f, -40.f}), "GAME OVER", 72.f,
          {1.f, 0.42f, 0.38f, 1.f});
    Label(Place(panel, "Reason", {0.5f, 1.f}, {560.f, 50.f}, {0.f, -140.f}),
          "Stay on the road, beat the clock!", 32.f, Engine::Color::White(),
          Engine::UI::TextAnchor::MiddleCenter, false);

    RectTransform* retry = Place(panel, "Retry", {0.5f, 0.f}, {320.f, 92.f});
    retry->SetPivot({0.5f, 0.5f}); // presses shrink it about its centre
    retry->SetAnchoredPosition({});
    Tarvio::UI::Buttons::Button* tap = ScreenTap(rect, "Retry Control");
    PillFor(retry, "RETRY", Palette::Warm, tap);
    WireExit(tap->GetGameObject()->AddComponent<Tarvio::UI::RetryButtonController>(), tap,
             Assets::ExitGameOverChannel);

    AddPopIn(view, {panel, retry});
    DuckMusicWhileShown(view);
    return view;
}

} // namespace Scenes
