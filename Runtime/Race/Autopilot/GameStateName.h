// The running game state's short name ("PreGame", "Gameplay", "Win", …): the last part of its
// asset name, as the autopilot and the race reporter watch it. Empty before the first state.
#pragma once

#include <string>

namespace Tarvio::Race {

std::string CurrentGameStateName();

} // namespace Tarvio::Race
