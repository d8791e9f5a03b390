// The browser build tells its page which game state is current (Module.onGameState(name) with
// the state's name, "PreGame", "Gameplay", "Win", ...) each time it changes, the default state
// included: the page's loading screen, its start-up timing and its browser test go by it.
#pragma once

// Watches the state machine from the end of each frame (web build only).
void ConnectPageStateNotice();
