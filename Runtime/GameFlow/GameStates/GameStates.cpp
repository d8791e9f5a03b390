// Lets state files name the game states and the two game-flow channels they raise.
#include "Engine/Core/AssetDatabase.h"
#include "Runtime/GameFlow/Channels/EnteredPreGameStateChannel.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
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

namespace Tarvio::GameFlow::Channels {

TARVIO_REGISTER_ASSET(EnteredPreGameStateChannel);
TARVIO_REGISTER_ASSET(LeaveGameplayChannelSo);

} // namespace Tarvio::GameFlow::Channels
