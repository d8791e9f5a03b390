/*
 * Fills the prediction settings from an asset and checks the values that other code relies on. The
 * step count is held to 1 to 1000 because the step sizes and the longest gap are divided by it,
 * and because point lists are sized from it. Range failures are reported through the reader under
 * the field's own name.
 */
#include "Runtime/Race/Prediction/TrajectoryPredictionAccuracyInformationSo.h"

#include "Engine/Core/AssetReader.h"

#include <cmath>

namespace Tarvio::Race {

TARVIO_REGISTER_ASSET(TrajectoryPredictionAccuracyInformationSo);

void TrajectoryPredictionAccuracyInformationSo::Load(const Engine::AssetReader& reader) {
    reader.Read("predictionTimeFuture", predictionTimeFuture);
    reader.Read("predictionTimePast", predictionTimePast);
    reader.Read("predictionDistanceFuture", predictionDistanceFuture);
    reader.Read("checkByDistance", checkByDistance);
    // Each prediction walks and stores this many steps per physics step.
    reader.ReadCount("accuracyStepsCount", accuracyStepsCount, 1, MaxAccuracySteps);
    reader.Read("backTrajectoryMinPositionsDistance", backTrajectoryMinPositionsDistance);
    reader.Read("trajectoryMinLerpSpeed", trajectoryMinLerpSpeed);
    reader.Read("trajectoryMaxLerpSpeed", trajectoryMaxLerpSpeed);
    reader.Read("cutPositionsAddLerpSpeed", cutPositionsAddLerpSpeed);
    reader.Read("lineOffsetMoveSpeed", lineOffsetMoveSpeed);
    reader.Read("maxBetweenPointsDistancePerDetail", maxBetweenPointsDistancePerDetail);
    reader.Read("detailsLevelBetweenPointsDistance", detailsLevelBetweenPointsDistance);
    reader.Read("roadEdgeMargin", roadEdgeMargin);
    reader.Read("inputTrendShare", inputTrendShare);
    // The finite test is needed as well as the bounds: NaN compares false with both of them and
    // would otherwise pass.
    if (!std::isfinite(roadEdgeMargin) || roadEdgeMargin < 0.f || roadEdgeMargin > 50.f)
        reader.Fail("roadEdgeMargin", "must be 0 to 50 metres");
    if (!std::isfinite(inputTrendShare) || inputTrendShare < 0.f || inputTrendShare > 1.f)
        reader.Fail("inputTrendShare", "must be 0 to 1");
}

} // namespace Tarvio::Race
