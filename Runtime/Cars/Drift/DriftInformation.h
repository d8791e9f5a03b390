// One physics step's drift report: the angle between the car's body and the road, and the
// road's forward and up directions at the car.
// It lives with the cars, below the race that uses it, and keeps the race's namespace.
#pragma once

#include "Engine/Math/Vector3.h"

namespace Tarvio::Race {

class DriftInformation {
public:
    DriftInformation(float driftDeltaAngle, Engine::Vector3 moveForwardDir, Engine::Vector3 moveUpDir)
        : driftDeltaAngle_(driftDeltaAngle), moveForwardDir_(moveForwardDir), moveUpDir_(moveUpDir) {}

    float DriftDeltaAngle() const { return driftDeltaAngle_; }
    Engine::Vector3 MoveForwardDir() const { return moveForwardDir_; }
    Engine::Vector3 MoveUpDir() const { return moveUpDir_; }

private:
    float driftDeltaAngle_;
    Engine::Vector3 moveForwardDir_;
    Engine::Vector3 moveUpDir_;
};

} // namespace Tarvio::Race
