// How a race ended; the gameplay state picks its next state by it.
#pragma once

namespace Tarvio::GameFlow {

enum class LeaveGameplayStatus { Win = 0, Lose = 1, LeaveToMenu = 2, Quit = 3 };

} // namespace Tarvio::GameFlow
