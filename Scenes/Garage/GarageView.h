// The garage screen: a title and the back button at the top, the unlock progress towards the next
// car, and the paint shop (paging arrows and dots, the paint's name and price, buy, the coins held
// and the button that earns coins with an advertisement).
#pragma once

#include "Engine/Core/Scene.h"

namespace Scenes {

void BuildGarageView(Engine::Scene& scene);

} // namespace Scenes
