/*
 * Hooks the upgrade service's empty Initialize into the app-launch calls.
 */
#include "Runtime/Framework/Upgrades/UpgradesManager.h"

#include "Runtime/Framework/Core/InvokeOnAppLaunch.h"

namespace Corvex::Scripts::Systems {

CORVEX_INVOKE_ON_APP_LAUNCH(UpgradesManager, Initialize);

} // namespace Corvex::Scripts::Systems
