/*
 * Reads the framing values from an asset, each number with the bounds it must keep, and copies the
 * ones a framing component needs onto it. The remaining values stay on the asset for the camera
 * code to read as it runs.
 */
#include "Runtime/Cars/Camera/CameraFramingSettingsSO.h"

#include "Engine/Core/AssetReader.h"
#include "Runtime/Cars/Camera/SettingsRanges.h"

#include <cmath>

namespace Tarvio::Cars {

TARVIO_REGISTER_ASSET(CameraFramingSettingsSO);

// The narrow-screen zone and the pull back are not copied: the camera operator applies them while
// the car drives, and it may replace the soft zone set here.
void CameraFramingSettingsSO::ApplyTo(Engine::FramingTransposer& framing) const {
    framing.cameraDistance = cameraDistance;
    framing.damping = damping;
    framing.minimumHalfWidth = minimumHalfWidth;
    framing.softZone = softZone;
}

void CameraFramingSettingsSO::Load(const Engine::AssetReader& reader) {
    ReadInRange(reader, "fieldOfView", fieldOfView, 10.f, 120.f);
    ReadInRange(reader, "pitch", pitch, 5.f, 90.f);
    ReadInRange(reader, "cameraDistance", cameraDistance, 1.f, 500.f);
    reader.Read("damping", damping);
    // The finite test is needed because NaN compares false with both bounds and would pass them.
    for (float d : {damping.x, damping.y, damping.z})
        if (!std::isfinite(d) || d < 0.f || d > 10.f)
            reader.Fail("damping", "must be 0 to 10 seconds per axis");
    ReadInRange(reader, "minimumHalfWidth", minimumHalfWidth, 0.f, 500.f);
    ReadInRange(reader, "topSpeedPullBack", topSpeedPullBack, 0.f, 1.f);
    ReadInRange(reader, "skippedFlyInSettleTime", skippedFlyInSettleTime, 0.f, 5.f);
    ReadInRange(reader, "farClipPlane", farClipPlane, 10.f, 100000.f);
    reader.Read("startPosition", startPosition);
    ReadInRange(reader, "turnWithRoadBelowAspect", turnWithRoadBelowAspect, 0.f, 10.f);
    ReadInRange(reader, "roadTurnDamping", roadTurnDamping, 0.f, 10.f);
    ReadInRange(reader, "maxLookAheadAcross", maxLookAheadAcross, 0.f, 1.f);
    ReadInRange(reader, "maxLookAheadUp", maxLookAheadUp, 0.f, 1.f);
    // Without the key the optional stays empty, and the operator then uses softZone on narrow
    // screens too.
    if (reader.Has("narrowSoftZone")) {
        Engine::ScreenZone zone;
        ReadScreenZone(reader, "narrowSoftZone", zone);
        narrowSoftZone = zone;
    }
    if (reader.Has("softZone")) {
        Engine::ScreenZone zone;
        ReadScreenZone(reader, "softZone", zone);
        softZone = zone;
    }
}

} // namespace Tarvio::Cars
