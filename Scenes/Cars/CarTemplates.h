// The player's car templates: the drift car (body, race-line projector, road follower and the
// collider the finish line counts) and the player's controller, wired to the race's channels.
#pragma once

namespace Scenes {

namespace CarTemplateNames {
inline constexpr const char* DriftCar = "Cars/Drift Car";
inline constexpr const char* PlayerController = "Cars/Player Car Controller";
// Registered with the race's content; the controller shows it when it exists.
inline constexpr const char* TrajectoryPrediction = "Race/Trajectory Prediction";
} // namespace CarTemplateNames

namespace CarAssetNames {
inline constexpr const char* Stats = "Cars/CarStats";
inline constexpr const char* PlayerSpawned = "Cars/Channels/PlayerSpawned";
inline constexpr const char* PlayerCarIdChanged = "Cars/Channels/PlayerCarIdChanged";
inline constexpr const char* MoveInformation = "Cars/Channels/CarMoveInformation";
inline constexpr const char* ChangeFollowSettings = "Cars/Channels/ChangeFollowSettings";
inline constexpr const char* CrossedFinishLine = "Cars/Channels/CrossedFinishLine";
inline constexpr const char* RaceProgress = "Cars/Channels/RaceProgress";
inline constexpr const char* PlayerTouchAcceleration = "Cars/Channels/PlayerTouchAcceleration";
inline constexpr const char* SendDriftProvider = "Race/Channels/SendDriftProvider";
inline constexpr const char* LeaveGameplay = "GameFlow/Channels/LeaveGameplay";
inline constexpr const char* RaceState = "GameFlow/States/Gameplay";
} // namespace CarAssetNames

// The tag the finish line looks for on the car's collider.
inline constexpr const char* VehicleColliderTag = "Vehicle Collider";

void RegisterCarTemplates();

} // namespace Scenes
