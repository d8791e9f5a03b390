/*
 * Measures real time with a stopwatch and shows it on a label that outlives scene loads. Each
 * control call first tries to make the label, then acts on the stopwatch, which runs even when no
 * label can be made. The Timer component only reads: every frame it formats the elapsed time of
 * the shared stopwatch. Initialize must have loaded the settings before a control call can make
 * the label.
 */
#include "Runtime/Framework/Timer/TimerManager.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Core/Time.h"
#include "Runtime/Framework/Core/InvokeOnAppLaunch.h"

#include <cmath>
#include <cstdio>

namespace Corvex::Scripts::Systems::TimerSystem {

void Stopwatch::Start() {
    // Starting again while running must not move startedAt_, or the time since the first start
    // would be lost.
    if (running_) return;
    running_ = true;
    startedAt_ = Engine::Time::RealtimeSinceStartup();
}

void Stopwatch::Stop() {
    if (!running_) return;
    // Finished runs add up in banked_: a run from 10 to 14 banks 4, and after a new start at 20
    // the reading at 23 is 7.
    banked_ += Engine::Time::RealtimeSinceStartup() - startedAt_;
    running_ = false;
}

void Stopwatch::Reset() {
    banked_ = 0.0;
    running_ = false;
}

void Stopwatch::Restart() {
    // Start does nothing on a running stopwatch, so Reset has to stop it first.
    Reset();
    Start();
}

double Stopwatch::ElapsedSeconds() const {
    return banked_ + (running_ ? Engine::Time::RealtimeSinceStartup() - startedAt_ : 0.0);
}

void TimerManager::Initialize() {
    settings_ = Engine::AssetDatabase::TryLoad<TimerSettings>(SettingsPath);
}

void TimerManager::CreateTimerOnce() {
    // Checked on every control call, so a label is made at most once while the first one is there.
    if (timerGo_ || !settings_ || !settings_->timerPrefab) return;
    Engine::GameObject* label = settings_->timerPrefab.Instantiate();
    if (!label) return;
    Engine::SceneManager::DontDestroyOnLoad(label);
    timerGo_ = label;
}

void TimerManager::Start() {
    CreateTimerOnce();
    stopwatch_.Start();
}

void TimerManager::Stop() {
    CreateTimerOnce();
    stopwatch_.Stop();
}

void TimerManager::Reset() {
    CreateTimerOnce();
    stopwatch_.Reset();
}

void TimerManager::Restart() {
    CreateTimerOnce();
    stopwatch_.Restart();
}

void TimerManager::ToggleVisibility(bool isVisible) {
    CreateTimerOnce();
    if (Engine::GameObject* label = timerGo_.Get()) label->SetActive(isVisible);
}

std::string TimerManager::FormatElapsed(double seconds) {
    // Part seconds are cut off, not rounded, and a negative time counts as 0. For 90061 seconds
    // the parts are 1 day, 1 hour, 1 minute and 1 second, giving "1.01:01:01".
    const long long total = static_cast<long long>(std::floor(std::max(0.0, seconds)));
    const long long days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60,
                    secs = total % 60;
    char text[48];
    if (days > 0)
        std::snprintf(text, sizeof text, "%lld.%02lld:%02lld:%02lld", days, hours, minutes, secs);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, secs);
    return text;
}

void TimerManager::ResetForTests() {
    settings_ = nullptr;
    stopwatch_ = {};
    timerGo_.Reset();
}

void Timer::Awake() {
    // Looks the asset up itself, not through TimerManager; without it the text keeps the colour it
    // has.
    const auto* settings = Engine::AssetDatabase::Exists(TimerManager::SettingsPath)
                               ? Engine::AssetDatabase::TryLoad<TimerSettings>(TimerManager::SettingsPath)
                               : nullptr;
    if (settings) wiring.timerText->SetColor(settings->timerColor);
}

void Timer::Update() {
    wiring.timerText->SetText(TimerManager::FormatElapsed(TimerManager::GetStopwatch().ElapsedSeconds()));
}

TARVIO_REGISTER_ASSET(TimerSettings);

CORVEX_INVOKE_ON_APP_LAUNCH(TimerManager, Initialize);

} // namespace Corvex::Scripts::Systems::TimerSystem

namespace {
const Engine::StateRegistration Registered{
    Engine::StateScope::GameFlow, 730, "Corvex::Scripts::Systems::TimerSystem::TimerManager",
    &Corvex::Scripts::Systems::TimerSystem::TimerManager::ResetForTests};
} // namespace
