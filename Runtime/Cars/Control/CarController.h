// A car does nothing by itself until a controller, made by the spawner as the car's child, is
// handed the car and drives it.
#pragma once

#include "Engine/Core/Component.h"

namespace Tarvio::Cars {

class Car;

class CarController : public Engine::Component {
public:
    virtual void Initialize(Car* car) = 0;
};

// Drives nothing: a car left to itself.
class EmptyCarController : public CarController {
public:
    void Initialize(Car*) override {}
};

} // namespace Tarvio::Cars
