// The framework's stopwatch overlay (not the race's level timer): a label that shows a running
// stopwatch as hours:minutes:seconds, made from its template on the first control call and kept
// across scene loads. The game calls none of the controls; a tester may.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Weak.h"
#include "Engine/UI/Text.h"
#include "Runtime/Framework/Timer/TimerSettings.h"

#include <string>

namespace Corvex::Scripts::Systems::TimerSystem {

// A stopwatch on the real-time clock.
class Stopwatch {
public:
    void Start();
    void Stop();
    void Reset();
    void Restart();
    bool IsRunning() const { return running_; }
    double ElapsedSeconds() const;

private:
    double startedAt_ = 0.0;
    double banked_ = 0.0;
    bool running_ = false;
};

class TimerManager {
public:
    static constexpr const char* SettingsPath = "Timer System/TimerSettings";

    static void Initialize();

    static void Start();
    static void Stop();
    static void Reset();
    static void Restart();
    static void ToggleVisibility(bool isVisible);

    static const Stopwatch& GetStopwatch() { return stopwatch; }
    static Engine::GameObject* TimerObject() { return timerGo.Get(); }
    // "01:02:03" for 3723 seconds; whole seconds, hours past 24 roll into days ("1.01:00:00").
    static std::string FormatElapsed(double seconds);

    // Forgets the settings, the label and the stopwatch (tests).
    static void ResetForTests();

private:
    static void CreateTimerOnce();

    static inline const TimerSettings* settings = nullptr;
    static inline Stopwatch stopwatch;
    static inline Engine::Weak<Engine::GameObject> timerGo;
};

// The label: takes the settings' colour when made and shows the stopwatch every frame.
class Timer : public Engine::Component {
public:
    void Awake() override;
    void Update() override;

    struct Wiring {
        Engine::UI::Text* timerText = nullptr;
    };
    Wiring wiring;
};

} // namespace Corvex::Scripts::Systems::TimerSystem
