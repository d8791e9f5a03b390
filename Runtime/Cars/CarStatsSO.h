// The car's tuning: the speed range and rates of speed change, and how the drift movement turns
// (machine handling, sideways friction, how far ahead the race line is read). Every car of the
// game moves with the one stats asset the spawner holds.
#pragma once

#include "Engine/Core/Asset.h"

namespace Tarvio::Cars {

class CarStatsSO : public Engine::Asset {
public:
    float MaxSpeed() const { return maxSpeed; }
    float Acceleration() const { return acceleration; }
    float Brake() const { return brake; }
    float MinSpeed() const { return minSpeed; }
    float MachineHandling() const { return machineHandling; }
    float SidewaysFriction() const { return sidewaysFriction; }
    float RaceLineFollowingInertialOffsetCoefficient() const {
        return raceLineFollowingInertialOffsetCoefficient;
    }
    float SpeedDistanceLookCoefficient() const { return speedDistanceLookCoefficient; }

    // Fails, naming the file and field, on values the movement would divide by or run backward on.
    void Load(const Engine::AssetReader& reader) override;

    float maxSpeed = 200.f;
    float acceleration = 1000.f;
    float brake = 1000.f;
    float minSpeed = 20.f;
    float machineHandling = 1.f;
    float sidewaysFriction = 0.95f;
    float raceLineFollowingInertialOffsetCoefficient = 0.f;
    float speedDistanceLookCoefficient = 0.1f;
};

} // namespace Tarvio::Cars
