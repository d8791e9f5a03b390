// Draws the predicted path as a flat line just above the road, smoothed from step to step, cut
// at the first point off the road and coloured by how far ahead that point lies; a trail marks
// where the car has been.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"
#include "Engine/Math/Color.h"
#include "Runtime/Cars/Drift/ITrajectoryPrediction.h"

#include <optional>
#include <vector>

namespace Engine {
class LineRenderer;
class TrailRenderer;
} // namespace Engine

namespace Tarvio::Race {

class TrajectoryPredictionOutOfTrackSettingsSo;

class TrajectoryPredictionController : public Engine::Component, public ITrajectoryPrediction {
public:
    static constexpr float VerticalTrajectoryLineTargetOffset = 0.05f;
    // Units per second below which the trail behind the car is not drawn on.
    static constexpr float MinTrailSpeed = 3.f;

    void Awake() override;

    TrajectoryPredictionAccuracyInformationSo* TrajectoryPredictionAccuracySettings() const override {
        return accuracyInformation_;
    }
    void Initialize(Cars::Car* car, Cars::CarRoadFollower* roadFollower) override;
    void CreateTrajectory(Engine::Vector3 direction, float speed) override;
    void CreateTrajectory(const std::vector<Engine::Vector3>& positions, Engine::Vector3 targetPos) override;
    void ClearTrajectory() override;
    void SetTrajectoryLineVisualState(bool active);

    const std::vector<Engine::Vector3>& CachedTrajectoryPositions() const {
        return cachedTrajectoryPositions_;
    }
    Engine::Color CachedTrajectoryLineColour() const { return cachedTrajectoryLineColour_; }
    bool IsActiveState() const { return isActiveState_; }

    // What the line warns of now (by time, when the settings ask for it).
    enum class Warning { None = 0, Orange = 1, Red = 2 };
    Warning CurrentWarning() const { return warning_; }
    // Seconds the car needs, at its speed, to reach where the line leaves the road; endless when
    // the line stays on it.
    float TimeToExit() const { return timeToExit_; }
    // Whether the exit mark shows where the predicted path leaves the road.
    bool ExitMarked() const;
    // From the car along the line to where it counts as leaving the road (a margin inside the
    // edge), when it does and the line is drawn on past it to the exit; none otherwise.
    std::optional<float> CutLength() const { return cutLength_; }

    // Authored.
    Engine::LineRenderer* trajectoryLine = nullptr;
    Engine::TrailRenderer* trailRenderer = nullptr;
    // A short bar across the line where it leaves the road (may be absent).
    Engine::LineRenderer* exitMark = nullptr;
    // Metres the exit mark spans across the road.
    static constexpr float ExitMarkWidth = 3.2f;

private:
    // The off-road cut; returns the index the colour is measured up to, or -1 when the line
    // stays on the road.
    int CheckHasOutOfTrackPositions();
    void HandleFoundOutOfTrackPosition(int index, bool cut);
    void UpdateWarning(float timeToExit, float dt);
    void ShowExitMark(bool shown);

    Engine::Weak<Cars::Car> playerCar_;
    Engine::Weak<Cars::CarRoadFollower> carRoadFollower_;
    bool isActiveState_ = false;
    TrajectoryPredictionAccuracyInformationSo* accuracyInformation_ = nullptr;
    TrajectoryPredictionOutOfTrackSettingsSo* outOfTrackInformation_ = nullptr;
    std::vector<Engine::Vector3> trajectoryLinePositions_;
    std::vector<Engine::Vector3> cachedTrajectoryPositions_;
    std::vector<Engine::Vector3> targetPositions_;
    Engine::Vector3 cachedTargetPosition_{};
    Engine::Color cachedTrajectoryLineColour_ = Engine::Color::White();
    Warning warning_ = Warning::None;
    float warningHeldFor_ = 0.f;
    // How long the exit has been far enough off to ease the warning by one.
    float calmFor_ = 0.f;
    float timeToExit_ = 0.f;
    // Where the predicted path really leaves the road (the cut lies a margin before it).
    std::optional<Engine::Vector3> exitPoint_;
    std::optional<float> cutLength_;
};

} // namespace Tarvio::Race
