// Thresholds of the car's drift visuals: from which drift angle the wheels leave trails, from
// which speed a drift scores, when tyre smoke is thrown and how far the front wheels may steer.
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Math/Vector2.h"

namespace Tarvio::VFX {

class DriftVisualSettingsSo : public Engine::Asset {
public:
    float MinDriftDeltaAngle() const { return minDriftDeltaAngle; }
    float MinDriftSpeed() const { return minDriftSpeed; }
    float MaxAvailableSmokeSpeed() const { return maxAvailableSmokeSpeed; }
    float MinDriftSmokeSpeed() const { return minDriftSmokeSpeed; }
    float MinDriftSmokeAngle() const { return minDriftSmokeAngle; }
    float WheelsLerpAngleSpeed() const { return wheelsLerpAngleSpeed; }
    // x: the lowest, y: the highest steering angle, signed degrees, positive toward the right.
    Engine::Vector2 MinMaxWheelsRotationAngle() const { return minMaxWheelsRotationAngle; }

    void Load(const Engine::AssetReader& reader) override;

    float minDriftDeltaAngle = 0.f;
    float minDriftSpeed = 0.f;
    float maxAvailableSmokeSpeed = 15.f;
    float minDriftSmokeSpeed = 0.f;
    float minDriftSmokeAngle = 0.f;
    float wheelsLerpAngleSpeed = 10.f;
    Engine::Vector2 minMaxWheelsRotationAngle{0.f, 0.f};
};

} // namespace Tarvio::VFX
