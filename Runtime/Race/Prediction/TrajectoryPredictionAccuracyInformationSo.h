// How far and how finely the predicted line looks ahead (by time or by distance along the
// road), how long the trail behind the car lasts, and how the drawn line is smoothed.
#pragma once

#include "Engine/Core/Asset.h"

namespace Tarvio::Race {

class TrajectoryPredictionAccuracyInformationSo : public Engine::Asset {
public:
    float PredictionTimeFuture() const { return predictionTimeFuture; }
    float PredictionTimePast() const { return predictionTimePast; }
    float PredictionDistanceFuture() const { return predictionDistanceFuture; }
    bool CheckByDistance() const { return checkByDistance; }
    static constexpr int MaxAccuracySteps = 1000;
    int AccuracyStepsCount() const { return accuracyStepsCount; }
    float BackTrajectoryMinPositionsDistance() const { return backTrajectoryMinPositionsDistance; }
    float TrajectoryMinLerpSpeed() const { return trajectoryMinLerpSpeed; }
    float TrajectoryMaxLerpSpeed() const { return trajectoryMaxLerpSpeed; }
    float CutPositionsAddLerpSpeed() const { return cutPositionsAddLerpSpeed; }
    float LineOffsetMoveSpeed() const { return lineOffsetMoveSpeed; }
    float MaxBetweenPointsDistancePerDetail() const { return maxBetweenPointsDistancePerDetail; }
    int DetailsLevelBetweenPointsDistance() const { return detailsLevelBetweenPointsDistance; }
    // Metres inside the road's edge at which the drawn line already counts as leaving it.
    float RoadEdgeMargin() const { return roadEdgeMargin; }
    // Share (0 to 1) of the car's present speed change carried on through the prediction: 0
    // predicts at a steady speed, 1 as if the player keeps holding or releasing as now.
    float InputTrendShare() const { return inputTrendShare; }

    float GetTimeStepDeltaFuture() const {
        return predictionTimeFuture / static_cast<float>(accuracyStepsCount);
    }
    float GetDistanceStepDeltaFuture() const {
        return predictionDistanceFuture / static_cast<float>(accuracyStepsCount);
    }
    // The longest gap allowed between two drawn points.
    float GetMaxBetweenPointsDistance() const {
        return maxBetweenPointsDistancePerDetail * static_cast<float>(detailsLevelBetweenPointsDistance) /
               static_cast<float>(accuracyStepsCount);
    }

    // A step count below 1 would divide by zero; it is reported with the file and the field.
    void Load(const Engine::AssetReader& reader) override;

    float predictionTimeFuture = 1.f;
    float predictionTimePast = 1.f;
    float predictionDistanceFuture = 10.f;
    bool checkByDistance = true;
    int accuracyStepsCount = 20;
    float backTrajectoryMinPositionsDistance = 0.3f;
    float trajectoryMinLerpSpeed = 1.f;
    float trajectoryMaxLerpSpeed = 10.f;
    float cutPositionsAddLerpSpeed = 10.f;
    float lineOffsetMoveSpeed = 0.f;
    float maxBetweenPointsDistancePerDetail = 5.f;
    int detailsLevelBetweenPointsDistance = 100;
    float roadEdgeMargin = 0.f;
    float inputTrendShare = 0.f;
};

} // namespace Tarvio::Race
