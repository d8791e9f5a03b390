// Where a car reports its drift each physics step, and where observers (the drift points)
// listen for it.
// It lives with the cars, below the race that uses it, and keeps the race's namespace.
#pragma once

#include "Engine/Core/Delegate.h"
#include "Runtime/Cars/Drift/DriftInformation.h"

namespace Tarvio::Cars {
class Car;
}

namespace Tarvio::Race {

class IVehicleDriftProvider {
public:
    using Observer = Engine::Delegate<void(DriftInformation)>;

    virtual ~IVehicleDriftProvider() = default;
    virtual Cars::Car* VehicleTarget() const = 0;
    virtual void RaiseDriftAngleInformationSending(DriftInformation information) = 0;
    virtual void RegisterCarDriftObserver(const Observer& observer) = 0;
    virtual void UnregisterCarDriftObserver(const Observer& observer) = 0;
};

} // namespace Tarvio::Race
