// The location scene's road content, built from the level file.
#include "Scenes/Locations/LocationScene.h"

namespace Scenes {

void BuildLocationContent(Engine::Scene&, const std::string&) {}

} // namespace Scenes
