#include "Runtime/Cars/Camera/CameraFramingSettingsSO.h"

#include "Engine/Core/AssetReader.h"

#include <cmath>
#include <string>

namespace Tarvio::Cars {

TARVIO_REGISTER_ASSET(CameraFramingSettingsSO);

namespace {

void ReadInRange(const Engine::AssetReader& reader, const char* field, float& out, float low, float high) {
    reader.Read(field, out);
    if (!std::isfinite(out) || out < low || out > high)
        reader.Fail(field, "must lie between " + std::to_string(low) + " and " + std::to_string(high));
}

} // namespace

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
    for (float d : {damping.x, damping.y, damping.z})
        if (!std::isfinite(d) || d < 0.f || d > 10.f)
            reader.Fail("damping", "must be 0 to 10 seconds per axis");
    ReadInRange(reader, "minimumHalfWidth", minimumHalfWidth, 0.f, 500.f);
    ReadInRange(reader, "topSpeedPullBack", topSpeedPullBack, 0.f, 1.f);
    ReadInRange(reader, "skippedFlyInSettleTime", skippedFlyInSettleTime, 0.f, 5.f);
    if (reader.Has("softZone")) {
        const Engine::AssetReader zone = reader.Child("softZone");
        Engine::ScreenZone read;
        ReadInRange(zone, "left", read.left, 0.f, 1.f);
        ReadInRange(zone, "bottom", read.bottom, 0.f, 1.f);
        ReadInRange(zone, "right", read.right, 0.f, 1.f);
        ReadInRange(zone, "top", read.top, 0.f, 1.f);
        if (read.left >= read.right || read.bottom >= read.top)
            zone.Fail("left", "and bottom must lie below right and top");
        softZone = read;
    }
}

} // namespace Tarvio::Cars
