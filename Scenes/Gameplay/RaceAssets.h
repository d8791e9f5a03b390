// Resource names of the race's assets that the gameplay scene and the car templates wire in.
#pragma once

namespace Scenes::RaceAssets {

// Gives the race's assets, channels and object templates one set of names, so that the builders
// that wire them agree on the spelling. The values are plain lookup keys: a mistyped path still
// compiles and shows only when the asset or template is looked up. Parts that never hold pointers
// to each other meet by using the same channel name.
inline constexpr const char* CarStats = "Cars/CarStats";
inline constexpr const char* CameraFraming = "Cars/CameraFraming";
inline constexpr const char* GameplayLayout = "Race/GameplayLayout";
// Several channel paths here are also spelled out in CarAssetNames, this one among them. Change
// both together, or the car and the scene will name different channels.
inline constexpr const char* PlayerSpawnedChannel = "Cars/Channels/PlayerSpawned";
// The ghost of the best run: translucent, pale and lit, so it reads as a car but not as the player.
inline constexpr const char* GhostMaterial = "Materials/Ghost";
inline constexpr const char* PlayerCarIdChangedChannel = "Cars/Channels/PlayerCarIdChanged";
inline constexpr const char* ChangeFollowSettingsChannel = "Cars/Channels/ChangeFollowSettings";
inline constexpr const char* CarMoveInformationChannel = "Cars/Channels/CarMoveInformation";
// Wired into both the car's smoke and the drift points controller.
inline constexpr const char* PlayerTouchAccelerationChannel = "Cars/Channels/PlayerTouchAcceleration";
inline constexpr const char* RaceProgressChannel = "Cars/Channels/RaceProgress";
inline constexpr const char* CrossedFinishLineChannel = "Cars/Channels/CrossedFinishLine";

inline constexpr const char* SendDriftProviderChannel = "Race/Channels/SendDriftProvider";
inline constexpr const char* SendDriftPointsChannel = "Race/Channels/SendDriftPoints";
inline constexpr const char* DisplayUserDriftPointsChannel = "Race/Channels/DisplayUserDriftPoints";
inline constexpr const char* SendTimeInformationChannel = "Race/Channels/SendTimeInformation";
inline constexpr const char* SendLevelEndTimeDataChannel = "Race/Channels/SendLevelEndTimeData";
inline constexpr const char* DriftPointsSettings = "Race/DriftPointsSettings";

// Read by the car's parts and by the drift points controller, so an edit to this asset affects
// both.
inline constexpr const char* DriftVisualSettings = "VFX/DriftVisualSettings";
inline constexpr const char* VFXContainer = "VFX/VFXContainer";

// Object templates.
inline constexpr const char* SportBodyTemplate = "Cars/Bodies/Sport";
// Each body name must be unique: registration skips a name that already exists, so a duplicate
// would lose its own look.
inline constexpr const char* MuscleBodyTemplate = "Cars/Bodies/Muscle";
inline constexpr const char* CityBodyTemplate = "Cars/Bodies/City";
inline constexpr const char* PickupBodyTemplate = "Cars/Bodies/Pickup";
inline constexpr const char* FormulaBodyTemplate = "Cars/Bodies/Formula";
inline constexpr const char* VanBodyTemplate = "Cars/Bodies/Van";
inline constexpr const char* RallyBodyTemplate = "Cars/Bodies/Rally";
inline constexpr const char* RoadsterBodyTemplate = "Cars/Bodies/Roadster";
inline constexpr const char* GtBodyTemplate = "Cars/Bodies/GT";
inline constexpr const char* BuggyBodyTemplate = "Cars/Bodies/Buggy";
inline constexpr const char* WheelTrailTemplate = "VFX/WheelTrail";
// Car bodies do not use this name directly; their smoke controller is given the VFX container,
// which maps effect kinds to templates.
inline constexpr const char* CarSmokeTemplate = "VFX/CarSmoke";
inline constexpr const char* GateConfettiTemplate = "VFX/GateConfetti";
inline constexpr const char* FinishConfettiTemplate = "VFX/FinishConfetti";
inline constexpr const char* FinishLineTemplate = "Level/FinishLine";

// The physics layer of the ground the blob shadow lands on.
inline constexpr int GroundLayer = 9;

} // namespace Scenes::RaceAssets
