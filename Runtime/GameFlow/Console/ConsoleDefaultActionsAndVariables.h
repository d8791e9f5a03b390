// The debug console's own entries: "Reset Game (Restart Required)" deletes the save file and
// quits; "Money Amount" sets the currency; "Level" (at least 1) sets the level to play next,
// saved and published on the event bus. The backquote key opens and closes the console.
#pragma once

namespace Corvex::Scripts::Systems {

class ConsoleDefaultActionsAndVariables {
public:
    static constexpr const char* ResetGameAction = "Reset Game (Restart Required)";
    static constexpr const char* MoneyAmountVariable = "Money Amount";
    static constexpr const char* LevelVariable = "Level";

    static void Initialize();

    static void OnMoneyAmountChanged(int value);
    static void OnLevelChanged(int value);

private:
    static void ResetGame();
    static void ToggleConsole();
};

} // namespace Corvex::Scripts::Systems
