// How a car's engine and skid volumes follow its speed and drift angle.
#pragma once

#include "Engine/Core/Asset.h"

namespace Tarvio::Runtime::Systems::Audio {

class CarSoundsSettingsSo : public Engine::Asset {
public:
    void Load(const Engine::AssetReader& reader) override;

    float MinSoundAngle() const { return minSoundAngle; }
    float MaxSoundAngle() const { return maxSoundAngle; }
    float MinSoundsSpeed() const { return minSoundsSpeed; }
    float EngineSoundCoefficient() const { return engineSoundCoefficient; }
    float SkidmarksSoundCoefficient() const { return skidmarksSoundCoefficient; }

    float minSoundAngle = 0.f;
    float maxSoundAngle = 0.f;
    float minSoundsSpeed = 25.f;
    float engineSoundCoefficient = 0.75f;
    float skidmarksSoundCoefficient = 0.9f;
};

} // namespace Tarvio::Runtime::Systems::Audio
