// The race's object templates: the player's drift car, its controller and prediction display,
// the car bodies with their wheels, trails, smoke, sounds and shadow, the effects, and the
// finish line that location scenes place.
#pragma once

namespace Scenes {

// Registers every race template once (later calls do nothing).
void RegisterRaceTemplates();
void RegisterCarTemplates();
void RegisterCarBodyTemplates();
void RegisterEffectTemplates();
void RegisterFinishTemplates();

} // namespace Scenes
