// The car collection's managers, alive for the whole run: the item database, the player's
// stored inventory, the car progression and the paint the car wears.
#pragma once

#include "Engine/Core/Scene.h"

namespace Scenes {

void BuildCollectionManagers(Engine::Scene& scene);

} // namespace Scenes
