#include "Runtime/Race/Prediction/TrajectoryPredictionAccuracyInformationSo.h"

#include "Engine/Core/AssetReader.h"

namespace Tarvio::Race {

TARVIO_REGISTER_ASSET(TrajectoryPredictionAccuracyInformationSo);

void TrajectoryPredictionAccuracyInformationSo::Load(const Engine::AssetReader& reader) {
    reader.Read("predictionTimeFuture", predictionTimeFuture);
    reader.Read("predictionTimePast", predictionTimePast);
    reader.Read("predictionDistanceFuture", predictionDistanceFuture);
    reader.Read("checkByDistance", checkByDistance);
    reader.Read("accuracyStepsCount", accuracyStepsCount);
    reader.Read("backTrajectoryMinPositionsDistance", backTrajectoryMinPositionsDistance);
    reader.Read("trajectoryMinLerpSpeed", trajectoryMinLerpSpeed);
    reader.Read("trajectoryMaxLerpSpeed", trajectoryMaxLerpSpeed);
    reader.Read("cutPositionsAddLerpSpeed", cutPositionsAddLerpSpeed);
    reader.Read("lineOffsetMoveSpeed", lineOffsetMoveSpeed);
    reader.Read("maxBetweenPointsDistancePerDetail", maxBetweenPointsDistancePerDetail);
    reader.Read("detailsLevelBetweenPointsDistance", detailsLevelBetweenPointsDistance);
    if (accuracyStepsCount < 1) reader.Fail("accuracyStepsCount", "must be at least 1");
}

} // namespace Tarvio::Race
