// Lets state files name the game states.
#include "Engine/Core/AssetDatabase.h"
#include "Runtime/GameFlow/GameStates/GameOverStateSO.h"
#include "Runtime/GameFlow/GameStates/GameplayStateSO.h"
#include "Runtime/GameFlow/GameStates/GarageStateSO.h"
#include "Runtime/GameFlow/GameStates/PreGameStateSO.h"
#include "Runtime/GameFlow/GameStates/WinStateSo.h"

namespace Tarvio::GameFlow {

TARVIO_REGISTER_ASSET(PreGameStateSO);
TARVIO_REGISTER_ASSET(GameplayStateSO);
TARVIO_REGISTER_ASSET(WinStateSo);
TARVIO_REGISTER_ASSET(GameOverStateSO);
TARVIO_REGISTER_ASSET(GarageStateSO);

} // namespace Tarvio::GameFlow
