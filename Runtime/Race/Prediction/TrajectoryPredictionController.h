// Draws the predicted path as a flat line just above the road, smoothed from step to step, cut
// at the first point off the road and coloured by how far ahead that point lies; a trail marks
// where the car has been.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"
#include "Engine/Math/Color.h"
#include "Runtime/Cars/Drift/ITrajectoryPrediction.h"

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

    // Authored.
    Engine::LineRenderer* trajectoryLine = nullptr;
    Engine::TrailRenderer* trailRenderer = nullptr;

private:
    // The off-road cut; returns the index the colour is measured up to.
    int CheckHasOutOfTrackPositions();
    void HandleFoundOutOfTrackPosition(int index);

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
};

} // namespace Tarvio::Race
