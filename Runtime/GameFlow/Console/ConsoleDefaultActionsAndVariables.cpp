/*
 * Registers the debug console's entries and its toggle key at launch, and passes what is typed
 * there to the game's managers. The console calls the handlers back with the new value, and each
 * handler hands it on; nothing is kept here.
 */
#include "Runtime/GameFlow/Console/ConsoleDefaultActionsAndVariables.h"

#include "Engine/Platform/Application.h"
#include "Engine/Services/DebugConsole.h"
#include "Runtime/Framework/Core/InvokeOnAppLaunch.h"
#include "Runtime/Framework/Currency/GameCurrencyManager.h"
#include "Runtime/Framework/Input/InputManager.h"
#include "Runtime/Framework/PubSub/LevelSetEvent.h"
#include "Runtime/Framework/PubSub/PubSubManager.h"
#include "Runtime/Framework/Save/SaveManager.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"

#include <algorithm>

namespace Corvex::Scripts::Systems {

using Engine::Services::DebugConsole;

void ConsoleDefaultActionsAndVariables::Initialize() {
    DebugConsole::AddAction(ResetGameAction, &ResetGame);
    DebugConsole::AddIntVariable(MoneyAmountVariable, 0, &OnMoneyAmountChanged);
    DebugConsole::AddIntVariable(LevelVariable, 0, &OnLevelChanged);
    InputManager::RegisterKeyListener(KeyEventType::Down, Engine::Key::Backquote, &ToggleConsole);
}

void ConsoleDefaultActionsAndVariables::ResetGame() {
    // The managers still hold the values they loaded, so the game quits and the next start reads
    // an empty save.
    SaveManager::DeleteAll();
    Engine::Application::Quit();
}

void ConsoleDefaultActionsAndVariables::OnMoneyAmountChanged(int value) {
    GameCurrencyManager::SetCurrencyAmount(static_cast<float>(value));
}

void ConsoleDefaultActionsAndVariables::OnLevelChanged(int value) {
    const int level = std::max(value, 1);
    // Written back so that the console shows the level really used: entering -3 shows 1.
    DebugConsole::SetIntVariable(LevelVariable, level);
    // The event goes out before the level is stored, so a subscriber should take the level from
    // the event, not from GameDataManager::CurrentLevel.
    PubSubManager::Publish(LevelSetEvent{level});
    Tarvio::GameFlow::GameDataManager::SetCurrentLevel(level);
}

void ConsoleDefaultActionsAndVariables::ToggleConsole() {
    DebugConsole::Toggle();
}

CORVEX_INVOKE_ON_APP_LAUNCH(ConsoleDefaultActionsAndVariables, Initialize, "InputManager");

} // namespace Corvex::Scripts::Systems
