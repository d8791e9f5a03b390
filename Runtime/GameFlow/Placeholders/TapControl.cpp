/*
 * Polls for a press each frame and raises the channel only if the state machine's current state is
 * the configured one.
 */
#include "Runtime/GameFlow/Placeholders/TapControl.h"

#include "Engine/Input/Input.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"

namespace Tarvio::GameFlow {

void TapControl::Update() {
    if (!Engine::Input::PointerPressedThisFrame() || !_channel) return;
    if (SOArchitecture::StateMachine::StateMachineRunner::GetCurrentState() != _activeState) return;
    // Done before the raise, so that listeners already read the new level number.
    if (_advanceLevel) GameDataManager::SetCurrentLevel(GameDataManager::CurrentLevel() + 1);
    _channel->Raise();
}

} // namespace Tarvio::GameFlow
