/*
 * Keeps one vibration callback for the whole program and forwards pulses to it; installing another
 * replaces it.
 */
#include "Runtime/Collection/Unlock/Haptics.h"

namespace Tarvio::Collection {

namespace {
// Built on first use, so even a static initialiser can install a callback.
std::function<void(HapticPattern)>& Installed() {
    static std::function<void(HapticPattern)> vibrate;
    return vibrate;
}
} // namespace

void Haptics::Install(std::function<void(HapticPattern)> vibrate) {
    Installed() = std::move(vibrate);
}

void Haptics::Reset() {
    Installed() = nullptr;
}

void Haptics::Vibrate(HapticPattern pattern) {
    if (Installed()) Installed()(pattern);
}

} // namespace Tarvio::Collection
