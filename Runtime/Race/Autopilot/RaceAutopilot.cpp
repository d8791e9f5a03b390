#include "Runtime/Race/Autopilot/RaceAutopilot.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Weak.h"
#include "Engine/Input/Input.h"
#include "Engine/Services/AdsMediation.h"
#include "Engine/Services/AdsView.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionAccuracyInformationSo.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionController.h"
#include "Runtime/UI/Buttons/Button.h"

#include <algorithm>
#include <limits>

namespace Tarvio::Race {

namespace {

constexpr int TapInterval = 30; // frames between taps on a screen, as a patient player would

struct State {
    bool installed = false;
    RaceAutopilot::Options options;
    Engine::Weak<TrajectoryPredictionController> display;
    Engine::Weak<Cars::Car> car;
    bool holding = false;
    int framesSinceTap = 0;
    std::string lastState;
};

State& S() {
    static State state;
    return state;
}

int& Generation() {
    static int generation = 0;
    return generation;
}

template <class T> T* FindInScenes() {
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        Engine::Scene* scene = Engine::SceneManager::GetSceneAt(i);
        if (!scene || !scene->IsLoaded()) continue;
        for (auto* root : scene->GetRootGameObjects())
            if (auto* found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

Engine::Vector2 ScreenCentre() {
    return {Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f};
}

void SetHeld(bool held, Engine::Vector2 at = ScreenCentre()) {
    State& s = S();
    if (held == s.holding) return;
    s.holding = held;
    Engine::Input::InjectPointer(held, at);
}

// Where a player would tap on a result screen: the shown "Next" or "Retry" button; elsewhere
// (the start screen) anywhere will do.
Engine::Vector2 TapPoint() {
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        Engine::Scene* scene = Engine::SceneManager::GetSceneAt(i);
        if (!scene || !scene->IsLoaded()) continue;
        for (auto* root : scene->GetRootGameObjects()) {
            for (auto* button : root->GetComponentsInChildren<UI::Buttons::Button>()) {
                const std::string& name = button->GetGameObject()->Name();
                if (!button->IsInteractable() || (name != "Next" && name != "Retry")) continue;
                if (auto* rect = button->GetComponent<Engine::UI::RectTransform>()) {
                    const Engine::UI::Rect bounds = rect->ScreenBounds();
                    return {bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f};
                }
            }
        }
    }
    return ScreenCentre();
}

// The length of the drawn line that lies on the road; endless when the line is whole.
float ClearDistance(const TrajectoryPredictionController& display, Engine::Vector3 carPosition) {
    const auto& points = display.CachedTrajectoryPositions();
    const auto* accuracy = display.TrajectoryPredictionAccuracySettings();
    const bool whole = accuracy && static_cast<int>(points.size()) >= accuracy->AccuracyStepsCount();
    const Engine::Color colour = display.CachedTrajectoryLineColour();
    const bool warning = colour.r > colour.b; // warm colours mean the road ends ahead
    if (whole && !warning) return std::numeric_limits<float>::infinity();
    if (points.empty()) return 0.f;
    float length = Engine::Vector3::Distance({carPosition.x, points[0].y, carPosition.z}, points[0]);
    for (size_t i = 1; i < points.size(); ++i)
        length += Engine::Vector3::Distance(points[i - 1], points[i]);
    return length;
}

void Drive() {
    State& s = S();
    if (!s.display) s.display = FindInScenes<TrajectoryPredictionController>();
    if (!s.car) s.car = FindInScenes<Cars::Car>();
    if (s.options.style == RaceAutopilot::Style::HoldAlways) {
        SetHeld(true);
        return;
    }
    Cars::Car* car = s.car.Get();
    TrajectoryPredictionController* display = s.display.Get();
    if (!car || !display) {
        SetHeld(false);
        return;
    }
    const float clear = ClearDistance(*display, car->GetTransform()->Position());
    SetHeld(RaceAutopilot::WantsToHold(clear, car->GetMovementSpeed(), s.options));
}

// An advertisement over the game: close it the way a player would, once its close button shows
// (for a rewarded one, once the reward is granted). Returns whether one is open.
bool CloseAdvertisement() {
    const auto& open = Engine::Services::AdsMediation::OpenAd();
    auto* view = Engine::Services::AdsView::Current();
    if (!open || !view) return false;
    State& s = S();
    if (s.holding) {
        SetHeld(false, Engine::Input::PointerPosition());
        return true;
    }
    const bool done =
        open->format == Engine::Services::AdFormat::Rewarded ? open->rewardGranted : open->closeVisible;
    if (done) SetHeld(true, view->CloseButtonCentre());
    return true;
}

void TapThroughScreen(bool startScreen) {
    State& s = S();
    if (s.holding) {
        SetHeld(false, Engine::Input::PointerPosition());
        return;
    }
    // Give a screen time to show before tapping, and tap again if it did not react.
    const int wait = startScreen ? std::max(20, s.options.startScreenWaitFrames) : 20;
    if (RaceReporter::FramesInState() < wait || ++s.framesSinceTap < TapInterval) return;
    s.framesSinceTap = 0;
    SetHeld(true, TapPoint());
}

void Tick() {
    State& s = S();
    if (!s.installed) return;
    const std::string& state = RaceReporter::StateName();
    if (state != s.lastState) {
        s.lastState = state;
        s.framesSinceTap = TapInterval;
        if (state == "Gameplay") {
            s.display.Reset();
            s.car.Reset();
        }
    }
    if (CloseAdvertisement()) return;
    if (state == "Gameplay" && !RaceReporter::RaceEnded())
        Drive();
    else if (state == "PreGame" || state == "Win" || state == "GameOver")
        TapThroughScreen(state == "PreGame");
    else
        SetHeld(false);
}

} // namespace

bool RaceAutopilot::WantsToHold(float clearDistance, float speed, const Options& options) {
    const float needed = std::max(options.minClearDistance, speed * options.lookAheadTime);
    return clearDistance >= needed;
}

void RaceAutopilot::Install(Options options) {
    Reset();
    State& s = S();
    s.options = std::move(options);
    s.installed = true;
    // The reporter ticks first, so the state it names is this frame's.
    RaceReporter::Install(s.options.onRace);
    // A hook left behind by an earlier installation stays quiet: only the latest one ticks.
    const int generation = ++Generation();
    Engine::FrameLoop::AddHook(Engine::FramePhase::AfterUpdate, [generation] {
        if (generation == Generation()) Tick();
    });
}

bool RaceAutopilot::Installed() {
    return S().installed;
}

bool RaceAutopilot::Holding() {
    return S().holding;
}

void RaceAutopilot::Reset() {
    // The hook stays in the frame loop until its hooks are cleared; it does nothing once reset.
    S() = State{};
    RaceReporter::Reset();
}

} // namespace Tarvio::Race
