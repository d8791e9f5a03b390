// The race's object templates: the prediction display the player's controller creates, the car
// bodies with their wheels, trails, smoke, sounds and shadow, the effects, and the finish line
// that location scenes place. The drift car and its controller are the car templates.
#pragma once

namespace Scenes {

// Registers every race template once (later calls do nothing).
void RegisterRaceTemplates();
void RegisterPredictionTemplates();
void RegisterCarBodyTemplates();
void RegisterEffectTemplates();
void RegisterFinishTemplates();

} // namespace Scenes
