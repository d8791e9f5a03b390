// The player's car that was just spawned and the road path it was put on, as the spawner
// announces it. The car and the path may be destroyed later, so both read as absent then.
#pragma once

#include "Engine/Core/Weak.h"

namespace Tarvio::Levels {
class Path;
}

namespace Tarvio::Cars {

class Car;

class CarSpawnInformation {
public:
    CarSpawnInformation() = default;
    // A template only so that this header needs no more than declarations of Car and Path.
    template <class C = Car, class P = Levels::Path>
    CarSpawnInformation(C* car, P* carPath) : car_(car), carPath_(carPath) {}

    Car* GetCar() const { return car_.Get(); }
    Levels::Path* CarPath() const { return carPath_.Get(); }

private:
    Engine::Weak<Car> car_;
    Engine::Weak<Levels::Path> carPath_;
};

} // namespace Tarvio::Cars
