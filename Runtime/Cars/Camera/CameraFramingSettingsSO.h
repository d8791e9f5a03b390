// How the race camera frames the car, for every screen shape: the lens and the angle it looks
// down at, its distance and easing, the least the view spans to each side (portrait screens
// pull back until the road fits), the soft zone clear of the HUD the car never leaves, the pull
// back at top speed, and how quickly a skipped fly-in settles.
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Render/FramingTransposer.h"

namespace Tarvio::Cars {

class CameraFramingSettingsSO : public Engine::Asset {
public:
    float fieldOfView = 50.f;
    float pitch = 42.f;
    float cameraDistance = 34.f;
    Engine::Vector3 damping{0.35f, 0.35f, 0.45f};
    float minimumHalfWidth = 0.f;
    std::optional<Engine::ScreenZone> softZone;
    // Share of the distance added at top speed.
    float topSpeedPullBack = 0.f;
    // Seconds the camera takes to settle when a tap cuts the fly-in short.
    float skippedFlyInSettleTime = 0.35f;

    // Puts these values on a framing component.
    void ApplyTo(Engine::FramingTransposer& framing) const;

    void Load(const Engine::AssetReader& reader) override;
};

} // namespace Tarvio::Cars
