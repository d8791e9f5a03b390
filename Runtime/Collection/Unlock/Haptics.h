// The haptic pulse the unlock bar plays when it fills. The framework's vibration service
// installs itself here and plays the pattern only while vibration is switched on; with none
// installed no pulse plays.
#pragma once

#include <functional>

namespace Tarvio::Collection {

enum class HapticPattern { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class Haptics {
public:
    static void Install(std::function<void(HapticPattern)> vibrate);
    static void Reset();
    static void Vibrate(HapticPattern pattern);
};

} // namespace Tarvio::Collection
