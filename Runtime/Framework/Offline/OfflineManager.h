// The framework's offline service: when the player leaves the game (focus lost, paused, or
// closed) it stores the time of the departure; on each return and at launch it measures the time
// away and notifies subscribers. Offline here means "not in the foreground"; the network is not
// tested. Times are the local clock as seconds since the start of year 1.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Weak.h"
#include "Runtime/Framework/Offline/OfflineManagerBehaviour.h"
#include "Runtime/Framework/Offline/OfflineSettings.h"

namespace Corvex::Scripts::Systems::Offline {

class OfflineManager {
public:
    static constexpr const char* LastTimeOnlineKey = "CX_LTO";
    static constexpr const char* LastTimeOnlineEarningsKey = "CX_LTOE";

    // Start-up initialiser; the time since the game was last left counts as an absence.
    static void Initialize();

    static bool IsOfflineThresholdPassed() { return isOfflineThresholdPassed_; }
    static float OfflineTime() { return offlineTime_; }
    static float OfflineTimeRate() { return offlineTimeRate_; }
    // Starts a new counted absence at the next departure.
    static void ResetLastTimeOnline();

    static void ProcessGoToOfflineAction();
    static void CheckOfflineThreshold();

    static inline Engine::Event<> onGoToOffline;
    static inline Engine::Event<> onOfflineThresholdPassed;
    static inline Engine::Event<> onReturnToOnline;

    static OfflineSettings* Settings() { return settings_; }
    static void Reset();

private:
    static inline OfflineSettings* settings_ = nullptr;
    static inline Engine::Weak<OfflineManagerBehaviour> behaviour_;
    static inline double lastTimeOnline_ = 0.0;
    static inline double lastTimeOnlineEarnings_ = 0.0;
    static inline bool isOfflineThresholdPassed_ = false;
    static inline float offlineTime_ = 0.f;
    static inline float offlineTimeRate_ = 0.f;
};

} // namespace Corvex::Scripts::Systems::Offline
