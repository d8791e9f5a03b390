/*
 * Puts the four groups of race templates behind one registration call.
 */
#include "Scenes/Gameplay/RaceTemplates.h"

namespace Scenes {

void RegisterRaceTemplates() {
    RegisterPredictionTemplates();
    RegisterCarBodyTemplates();
    RegisterEffectTemplates();
    RegisterFinishTemplates();
}

} // namespace Scenes
