// The vibration service: the player's vibration switch (saved under "CX_V") and the haptic
// patterns played through the haptics library while it is on. Started once at launch.
#pragma once

#include "Engine/Services/Haptics.h"

namespace Corvex::Scripts::Systems {

class VibrationManager {
public:
    static constexpr const char* CanVibrateKey = "CX_V";

    // The saved switch (on when nothing is saved), then a 1 ms pulse that wakes the motor.
    static void Initialize();

    static bool CanVibrate() { return canVibrate_; }
    // Stores and saves the switch.
    static void SetCanVibrate(bool value);

    // Plays `pattern` only while vibration is on.
    static void Vibrate(Engine::Services::HapticPattern pattern);

    // Back to before Initialize (tests).
    static void Reset() { canVibrate_ = true; }

private:
    static inline bool canVibrate_ = true;
};

} // namespace Corvex::Scripts::Systems
