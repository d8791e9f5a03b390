// How the race camera frames the car, for every screen shape: the lens and the angle it looks
// down at, its distance and easing, the least the view spans to each side (portrait screens
// pull back until the road fits), the soft zone clear of the HUD the car never leaves, the pull
// back at top speed, how quickly a skipped fly-in settles, how far it sees and where it waits
// before the first car.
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
    // How far the camera sees: the fog hides the road well before it.
    float farClipPlane = 600.f;
    // Where the race camera waits before its first target: behind and above the start.
    Engine::Vector3 startPosition{0.f, 24.f, -26.f};

    // Puts these values on a framing component.
    void ApplyTo(Engine::FramingTransposer& framing) const;

    void Load(const Engine::AssetReader& reader) override;
};

} // namespace Tarvio::Cars
