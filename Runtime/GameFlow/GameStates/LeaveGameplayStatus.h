// How a race ended; the gameplay state picks its next state by it.
#pragma once

namespace Tarvio::GameFlow {

enum class LeaveGameplayStatus { Win = 0, Lose = 1, LeaveToMenu = 2, Quit = 3 };

// The status's name: "Win", "Lose", "LeaveToMenu" or "Quit".
constexpr const char* LeaveGameplayStatusName(LeaveGameplayStatus status) {
    switch (status) {
    case LeaveGameplayStatus::Win:
        return "Win";
    case LeaveGameplayStatus::Lose:
        return "Lose";
    case LeaveGameplayStatus::LeaveToMenu:
        return "LeaveToMenu";
    case LeaveGameplayStatus::Quit:
        return "Quit";
    }
    return "?";
}

} // namespace Tarvio::GameFlow
