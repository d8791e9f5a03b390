// Resource names of the channels the game's screens listen to and raise. The race's channels are
// wired when their assets exist, so the screens also work in a build without them.
#pragma once

namespace Scenes::UiAssets {

inline constexpr const char* ShowPreGameView = "GameFlow/Channels/ShowPreGameView";
inline constexpr const char* ShowGameplayView = "GameFlow/Channels/ShowGameplayView";
inline constexpr const char* ShowWinView = "GameFlow/Channels/ShowWinView";
inline constexpr const char* ShowGameOverView = "GameFlow/Channels/ShowGameOverView";

inline constexpr const char* TimeInformation = "Race/Channels/SendTimeInformation";
inline constexpr const char* RaceProgress = "Race/Channels/RaceProgress";
inline constexpr const char* CrossedFinishLine = "Cars/Channels/CrossedFinishLine";
inline constexpr const char* DriftPointsTotal = "Race/Channels/DisplayUserDriftPoints";
inline constexpr const char* LevelEndTimeData = "Race/Channels/SendLevelEndTimeData";
inline constexpr const char* SendDriftPoints = "Race/Channels/SendDriftPoints";
inline constexpr const char* SwitchTrack = "Audio/SwitchTrackChannel";
inline constexpr const char* SwitchMusicVolume = "Audio/SwitchMusicVolumeChannel";

} // namespace Scenes::UiAssets
