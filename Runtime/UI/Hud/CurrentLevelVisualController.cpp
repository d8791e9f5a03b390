/*
 * Fills the level label through a localisation key, passing the number as text.
 */
#include "Runtime/UI/Hud/CurrentLevelVisualController.h"

#include <string>

namespace Tarvio::UI {

void CurrentLevelVisualController::Show(int level) {
    wiring.levelText->SetTextKey("level.title", {{"level", std::to_string(level)}});
}

} // namespace Tarvio::UI
