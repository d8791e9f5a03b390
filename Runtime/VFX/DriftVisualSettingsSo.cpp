/*
 * Fills the drift thresholds from an asset, one key for each field.
 */
#include "Runtime/VFX/DriftVisualSettingsSo.h"

#include "Engine/Core/AssetReader.h"

namespace Tarvio::VFX {

TARVIO_REGISTER_ASSET(DriftVisualSettingsSo);

void DriftVisualSettingsSo::Load(const Engine::AssetReader& reader) {
    // Keys are spelled like their members but matched as text, so changing one here stops it
    // matching assets already written.
    reader.Read("minDriftDeltaAngle", minDriftDeltaAngle);
    reader.Read("minDriftSpeed", minDriftSpeed);
    reader.Read("maxAvailableSmokeSpeed", maxAvailableSmokeSpeed);
    reader.Read("minDriftSmokeSpeed", minDriftSmokeSpeed);
    reader.Read("minDriftSmokeAngle", minDriftSmokeAngle);
    reader.Read("wheelsLerpAngleSpeed", wheelsLerpAngleSpeed);
    reader.Read("minMaxWheelsRotationAngle", minMaxWheelsRotationAngle);
}

} // namespace Tarvio::VFX
