#include "Runtime/Race/Prediction/TrajectoryPredictionAccuracyInformationSo.h"

#include "Engine/Core/AssetReader.h"

namespace Tarvio::Race {

TARVIO_REGISTER_ASSET(TrajectoryPredictionAccuracyInformationSo);

void TrajectoryPredictionAccuracyInformationSo::Load(const Engine::AssetReader& reader) {
    reader.Read("predictionTimeFuture", predictionTimeFuture);
    reader.Read("predictionTimePast", predictionTimePast);
    reader.Read("predictionDistanceFuture", predictionDistanceFuture);
    reader.Read("checkByDistance", checkByDistance);
    // Each prediction walks and stores this many steps per physics step.
    reader.ReadCount("accuracyStepsCount", accuracyStepsCount, 1, kMaxAccuracySteps);
    reader.Read("backTrajectoryMinPositionsDistance", backTrajectoryMinPositionsDistance);
    reader.Read("trajectoryMinLerpSpeed", trajectoryMinLerpSpeed);
    reader.Read("trajectoryMaxLerpSpeed", trajectoryMaxLerpSpeed);
    reader.Read("cutPositionsAddLerpSpeed", cutPositionsAddLerpSpeed);
    reader.Read("lineOffsetMoveSpeed", lineOffsetMoveSpeed);
    reader.Read("maxBetweenPointsDistancePerDetail", maxBetweenPointsDistancePerDetail);
    reader.Read("detailsLevelBetweenPointsDistance", detailsLevelBetweenPointsDistance);
}

} // namespace Tarvio::Race
