/*
 * Registers an empty start-up step that runs after InputManager's at launch.
 */
#include "Runtime/Framework/Creative/CreativeManager.h"

#include "Runtime/Framework/Core/InvokeOnAppLaunch.h"

namespace Corvex::Scripts::Systems {

CORVEX_INVOKE_ON_APP_LAUNCH(CreativeManager, Initialize, "InputManager");

} // namespace Corvex::Scripts::Systems
