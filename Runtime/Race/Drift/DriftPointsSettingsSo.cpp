/*
 * Fills the drift scoring values from asset data, one named key per field, with no range check of
 * its own.
 */
#include "Runtime/Race/Drift/DriftPointsSettingsSo.h"

#include "Engine/Core/AssetReader.h"

namespace Tarvio::Race {

TARVIO_REGISTER_ASSET(DriftPointsSettingsSo);

// The strings are keys in the asset data, so changing one means changing the assets too.
void DriftPointsSettingsSo::Load(const Engine::AssetReader& reader) {
    reader.Read("minRegisteredDriftAngle", minRegisteredDriftAngle);
    reader.Read("pointsPerSecondDefaultValue", pointsPerSecondDefaultValue);
    reader.Read("multiplierStartValue", multiplierStartValue);
    reader.Read("bonusLossTime", bonusLossTime);
    reader.Read("multiplierGrowingSpeed", multiplierGrowingSpeed);
    reader.Read("pointsPositionLerpSpeed", pointsPositionLerpSpeed);
    reader.Read("pointsValueLerpSpeed", pointsValueLerpSpeed);
}

} // namespace Tarvio::Race
