// A log line for every screen the player reaches that the game flow's states do not name (the
// settings panel, the shop, an advertisement), in verbose runs: the soak counts them to show its
// random input reaches every screen. Silent unless switched on.
#pragma once

#include <string_view>

namespace Engine::ScreenVisits {

void SetLogged(bool logged);
// Writes "Screen reached: <screen>" when switched on.
void Reached(std::string_view screen);

} // namespace Engine::ScreenVisits
