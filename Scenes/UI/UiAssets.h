// Resource names of the channels the game's screens listen to and raise: the views' own show
// channels, and the race's and audio's channels under the names their scenes use. The race's
// channels are wired when their assets exist, so the screens also work in a build without them.
#pragma once

#include "Scenes/Gameplay/RaceAssets.h"
#include "Scenes/SceneAssets.h"

namespace Scenes::UiAssets {

inline constexpr const char* ShowPreGameView = "GameFlow/Channels/ShowPreGameView";
inline constexpr const char* ShowGameplayView = "GameFlow/Channels/ShowGameplayView";
inline constexpr const char* ShowWinView = "GameFlow/Channels/ShowWinView";
inline constexpr const char* ShowGameOverView = "GameFlow/Channels/ShowGameOverView";
inline constexpr const char* ShowGarageView = "GameFlow/Channels/ShowGarageView";

inline constexpr const char* TimeInformation = RaceAssets::SendTimeInformationChannel;
inline constexpr const char* RaceProgress = RaceAssets::RaceProgressChannel;
inline constexpr const char* CrossedFinishLine = RaceAssets::CrossedFinishLineChannel;
inline constexpr const char* DriftPointsTotal = RaceAssets::DisplayUserDriftPointsChannel;
inline constexpr const char* LevelEndTimeData = RaceAssets::SendLevelEndTimeDataChannel;
inline constexpr const char* SendDriftPoints = RaceAssets::SendDriftPointsChannel;
inline constexpr const char* SwitchTrack = Assets::SwitchTrackChannel;
inline constexpr const char* SwitchMusicVolume = Assets::SwitchMusicVolumeChannel;

} // namespace Scenes::UiAssets
