// Resource names of the spine's authored assets that the scene builders wire in.
#pragma once

namespace Scenes::Assets {

// These are asset names for the database, not the engine scene names of SceneNames.h that
// SceneManager registers; the two kinds cannot be swapped. A misspelt name still compiles and
// shows up when the asset is looked up at run time.
inline constexpr const char* ManagersScene = "GameFlow/Scenes/Managers";
inline constexpr const char* UIScene = "GameFlow/Scenes/UI";
inline constexpr const char* GameFlowScene = "GameFlow/Scenes/GameFlow";
inline constexpr const char* GameplayScene = "GameFlow/Scenes/Gameplay";
inline constexpr const char* GarageScene = "GameFlow/Scenes/Garage";
// Its entries give the location scenes to register, and its length is the count of authored levels
// after which themes are chosen by level number.
inline constexpr const char* LevelList = "GameFlow/Levels/Levels";
inline constexpr const char* GameStatesGraph = "GameFlow/States/GameStatesGraph";

// The scene loader and the levels manager must hold the same channel, so the managers scene wires
// it once and copies the pointer across.
inline constexpr const char* SceneLoadChannel = "GameFlow/Channels/SceneLoad";
inline constexpr const char* ScreenFadeChannel = "GameFlow/Channels/ScreenFade";
inline constexpr const char* EnteredPreGameStateChannel = "GameFlow/Channels/EnteredPreGameState";
inline constexpr const char* ShowGameplayChannel = "GameFlow/Channels/ShowGameplay";
inline constexpr const char* LeaveGameplayChannel = "GameFlow/Channels/LeaveGameplay";
inline constexpr const char* StartRaceChannel = "GameFlow/Channels/StartRace";
// Each raise pauses a race or resumes it (a key, a gamepad's Start).
inline constexpr const char* TogglePauseChannel = "GameFlow/Channels/TogglePause";
inline constexpr const char* ExitWinChannel = "GameFlow/Channels/ExitWin";
inline constexpr const char* ExitGameOverChannel = "GameFlow/Channels/ExitGameOver";

inline constexpr const char* PreGameState = "GameFlow/States/PreGame";
inline constexpr const char* WinState = "GameFlow/States/Win";
inline constexpr const char* GameOverState = "GameFlow/States/GameOver";
// The pause overlay takes this as its race state, next to TogglePauseChannel.
inline constexpr const char* GameplayState = "GameFlow/States/Gameplay";

inline constexpr const char* GameMixer = "Audio/GameMixer";
inline constexpr const char* MusicPlaylist = "Audio/MusicPlaylist";
inline constexpr const char* MusicVolumeAnimation = "Audio/MusicVolumeAnimation";
inline constexpr const char* SwitchTrackChannel = "Audio/SwitchTrackChannel";
inline constexpr const char* SwitchMusicVolumeChannel = "Audio/SwitchMusicVolumeChannel";

} // namespace Scenes::Assets
