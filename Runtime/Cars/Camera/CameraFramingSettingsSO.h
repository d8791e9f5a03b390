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
    // Screens narrower than this (width / height) turn the camera with the road, so the road
    // ahead runs up the screen; 0: the camera never turns.
    float turnWithRoadBelowAspect = 0.f;
    // Seconds the turning camera takes to come most of the way round to the road's heading.
    float roadTurnDamping = 1.2f;
    // On such a narrow screen, the zone the car keeps to (the central safe zone); none: softZone.
    std::optional<Engine::ScreenZone> narrowSoftZone;
    // The look-ahead shifts the view by at most these shares of its half width (across the screen)
    // and half height (up it), so on any shape the car stays near the middle.
    float maxLookAheadAcross = 0.35f;
    float maxLookAheadUp = 0.6f;

    // Whether a screen of this shape turns the camera with the road.
    bool TurnsWithRoad(float aspect) const { return aspect < turnWithRoadBelowAspect; }

    // Puts these values on a framing component.
    void ApplyTo(Engine::FramingTransposer& framing) const;

    void Load(const Engine::AssetReader& reader) override;
};

} // namespace Tarvio::Cars
