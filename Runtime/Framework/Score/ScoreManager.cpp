/*
 * Loads both saved scores at launch; the default of 0 makes Load read them as int. Nothing here
 * saves them.
 */
#include "Runtime/Framework/Score/ScoreManager.h"

#include "Runtime/Framework/Core/InvokeOnAppLaunch.h"
#include "Runtime/Framework/Save/SaveManager.h"

namespace Corvex::Scripts::Systems {

void ScoreManager::Initialize() {
    score_ = SaveManager::Load(ScoreKey, 0);
    highScore_ = SaveManager::Load(HighScoreKey, 0);
}

CORVEX_INVOKE_ON_APP_LAUNCH(ScoreManager, Initialize);

} // namespace Corvex::Scripts::Systems
