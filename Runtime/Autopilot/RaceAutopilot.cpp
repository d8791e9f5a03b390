#include "Runtime/Autopilot/RaceAutopilot.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneSearch.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Weak.h"
#include "Engine/Input/Input.h"
#include "Engine/Services/AdsMediation.h"
#include "Engine/Services/AdsView.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/Autopilot/RaceReporter.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/Cars/CarParts.h"
#include "Runtime/Collection/Customization/CarCustomizationCell.h"
#include "Runtime/Collection/Customization/PlayerCarCustomizationController.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionAccuracyInformationSo.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionController.h"
#include "Runtime/Race/Timing/TimeManagementHelper.h"
#include "Runtime/UI/Buttons/Button.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Tarvio::Race {

namespace {

constexpr int TapInterval = 30; // frames between taps on a screen, as a patient player would
// A result screen shows after its beat (up to 1.3 s) and its unlock bar then fills for a little
// over a second; a player watches both first.
constexpr int ResultScreenWait = 190;

struct State {
    bool installed = false;
    RaceAutopilot::Options options;
    Engine::Weak<TrajectoryPredictionController> display;
    Engine::Weak<Cars::Car> car;
    bool holding = false;
    int framesSinceTap = 0;
    std::string carBody;
    // Full bars met so far, and whether this showing's Get already failed.
    int fullBars = 0;
    bool getTried = false;
    // The press down now is a tap on a screen, not a hold left over from the race.
    bool tapping = false;
    // When the race now on began (game time).
    double raceStart = 0.0;
};

State& S() {
    static State state;
    return state;
}

int& Generation() {
    static int generation = 0;
    return generation;
}

using Engine::FindInScenes;

Engine::Vector2 ScreenCentre() {
    return {Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f};
}

void SetHeld(bool held, Engine::Vector2 at = ScreenCentre()) {
    State& s = S();
    if (held == s.holding) return;
    s.holding = held;
    Engine::Input::InjectPointer(held, at);
}

UI::Buttons::Button* ShownButton(const std::string& wanted) {
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        Engine::Scene* scene = Engine::SceneManager::GetSceneAt(i);
        if (!scene || !scene->IsLoaded()) continue;
        for (auto* root : scene->GetRootGameObjects())
            for (auto* button : root->GetComponentsInChildren<UI::Buttons::Button>())
                if (button->IsInteractable() && button->GetGameObject()->Name() == wanted) return button;
    }
    return nullptr;
}

Engine::Vector2 Centre(const UI::Buttons::Button& button) {
    if (auto* rect = button.GetComponent<Engine::UI::RectTransform>()) {
        const Engine::UI::Rect bounds = rect->ScreenBounds();
        return {bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f};
    }
    return ScreenCentre();
}

// Where a player would tap: on a full unlock bar one of its choices ("Get" on every other bar,
// "Lose it" on the rest and after Get failed); elsewhere anywhere will do, as every screen's
// button covers it.
Engine::Vector2 TapPoint() {
    State& s = S();
    UI::Buttons::Button* get = ShownButton("Get");
    UI::Buttons::Button* lose = ShownButton("Lose It");
    if (!get || !lose) return ScreenCentre();
    if (s.fullBars % 2 == 1 && !s.getTried) {
        s.getTried = true;
        return Centre(*get);
    }
    return Centre(*lose);
}

// The length of the drawn line that lies on the road; endless when the line is whole.
float ClearDistance(const TrajectoryPredictionController& display, Engine::Vector3 carPosition) {
    const auto& points = display.CachedTrajectoryPositions();
    const auto* accuracy = display.TrajectoryPredictionAccuracySettings();
    const bool whole = accuracy && static_cast<int>(points.size()) >= accuracy->AccuracyStepsCount();
    const Engine::Color colour = display.CachedTrajectoryLineColour();
    const bool warning = colour.r > colour.b; // warm colours mean the road ends ahead
    if (whole && !warning) return std::numeric_limits<float>::infinity();
    // A line drawn on past its cut to the exit is read up to the cut, as where it turns to danger.
    if (const auto cut = display.CutLength()) return *cut;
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
    if (s.options.plan)
        if (const std::optional<bool> planned =
                s.options.plan(Engine::Time::TimeSinceStart() - s.raceStart)) {
            SetHeld(*planned);
            return;
        }
    if (s.options.style == RaceAutopilot::Style::HoldAlways) {
        SetHeld(true);
        return;
    }
    Cars::Car* car = s.car.Get();
    if (car && s.carBody.empty())
        if (auto* parts = car->GetGameObject()->GetComponentInChildren<Cars::CarParts>())
            s.carBody = parts->GetGameObject()->Name();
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
        // Off the screen: a hold the race ended in must not become a tap on the screen that
        // replaced it (a press in the finish frame lands on the result screen).
        SetHeld(false, s.tapping ? Engine::Input::PointerPosition() : Engine::Vector2{-1000.f, -1000.f});
        s.tapping = false;
        return;
    }
    // Give a screen time to show before tapping, and tap again if it did not react.
    const std::string& state = RaceReporter::StateName();
    const bool result = state == "Win" || state == "GameOver";
    const int wait = result        ? ResultScreenWait
                     : startScreen ? std::max(20, s.options.startScreenWaitFrames)
                                   : 20;
    if (RaceReporter::FramesInState() < wait || ++s.framesSinceTap < TapInterval) return;
    s.framesSinceTap = 0;
    s.tapping = true;
    SetHeld(true, TapPoint());
}

// The reporter's record of a finished race, with the car driven and its unlock bar.
void Report(RaceRecord record) {
    State& s = S();
    if (!s.installed) return;
    using Collection::PlayerCarCustomizationController;
    if (PlayerCarCustomizationController::GetCurrentCarCustomizationInformation &&
        PlayerCarCustomizationController::GetCustomizationCellById) {
        const auto info = PlayerCarCustomizationController::GetCurrentCarCustomizationInformation();
        if (auto* current = PlayerCarCustomizationController::GetCustomizationCellById(info.CurrentCarId()))
            record.car = current->AnalyticsCarName();
        if (auto* opening = PlayerCarCustomizationController::GetCustomizationCellById(info.OpeningCarId()))
            record.unlockCost = opening->DriftPointsCost();
        // As the car progression adds them: a sum past the int range stays at its top.
        record.unlockPoints = static_cast<int>(
            std::clamp<long long>(static_cast<long long>(info.OpeningCarDriftPoints()) + record.driftPoints,
                                  0, std::numeric_limits<int>::max()));
        if (record.unlockPoints >= record.unlockCost) {
            ++s.fullBars;
            s.getTried = false;
        }
    }
    record.carBody = s.carBody;
    if (s.options.onRace) s.options.onRace(record);
}

void Tick() {
    State& s = S();
    if (!s.installed) return;
    // The reporter has ticked this frame already: its state and count are this frame's.
    const std::string& state = RaceReporter::StateName();
    if (RaceReporter::FramesInState() == 1) {
        s.framesSinceTap = TapInterval;
        if (state == "Gameplay") {
            s.raceStart = Engine::Time::TimeSinceStart();
            s.carBody.clear();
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

std::string RaceRecord::Describe() const {
    char text[200];
    auto time = [](float seconds) {
        // Only whole seconds that fit an int reach the conversion.
        const float shown = std::isfinite(seconds) ? std::clamp(seconds, 0.f, 1e9f) : 0.f;
        return TimeManagementHelper::ConvertSecondsToTimeFormat(static_cast<int>(shown));
    };
    const std::string best = bestTime < 0.f ? std::string("none") : time(bestTime);
    std::snprintf(text, sizeof text,
                  "level %d: %s, race time %s (%.2f s), best time %s (%.2f s), drift points %d", level,
                  GameFlow::LeaveGameplayStatusName(result), time(raceTime).c_str(), raceTime, best.c_str(),
                  bestTime < 0.f ? 0.f : bestTime, driftPoints);
    if (car.empty()) return text;
    return std::string(text) + ", car " + car + (carBody.empty() ? "" : " (" + carBody + ")") + ", unlock " +
           std::to_string(unlockPoints) + "/" + std::to_string(unlockCost);
}

bool RaceAutopilot::WantsToHold(float clearDistance, float speed, const Options& options) {
    const float needed = std::max(options.minClearDistance, speed * options.lookAheadTime);
    return clearDistance >= needed;
}

void RaceAutopilot::Install(Options options) {
    Reset();
    State& s = S();
    s.options = std::move(options);
    s.installed = true;
    // Installed first, so its hook runs before the autopilot's in every frame.
    RaceReporter::Install(&Report);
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
    State& s = S();
    // The hook stays in the frame loop until its hooks are cleared; it does nothing once reset.
    s = State{};
    RaceReporter::Reset();
}

} // namespace Tarvio::Race

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::GameFlow, 500, "Tarvio::Race::RaceAutopilot",
                                           &Tarvio::Race::RaceAutopilot::Reset};
} // namespace
