// The car collection's managers, alive for the whole run: the item database, the player's
// stored inventory, the car progression and the paint the car wears.
#pragma once

#include "Engine/Core/Scene.h"

#include <string>

namespace Scenes {

// Also connects the collection's rewarded advertisements to the advertising service.
void BuildCollectionManagers(Engine::Scene& scene);
// The analytics name of the car the player drives (empty before the collection is built).
std::string CurrentCarAnalyticsName();

} // namespace Scenes
