/*
 * Logs each reported screen while a switch is on. The switch starts off, and an Engine scope reset
 * turns it off again, so it must then be set anew.
 */
#include "Engine/Core/ScreenVisits.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"

#include <string>

namespace Engine::ScreenVisits {

namespace {
bool g_logged = false;
void Reset() {
    g_logged = false;
}
const StateRegistration Registered{StateScope::Engine, 125, "Engine::ScreenVisits", &Reset};
} // namespace

void SetLogged(bool logged) {
    g_logged = logged;
}

void Reached(std::string_view screen) {
    if (g_logged) Log::Info("Screen reached: " + std::string(screen));
}

} // namespace Engine::ScreenVisits
