// The player's car's drift provider: a plain list of observers called in registration order.
// It lives with the cars, below the race that uses it, and keeps the race's namespace.
#pragma once

#include "Runtime/Cars/Drift/IVehicleDriftProvider.h"

#include <vector>

namespace Tarvio::Race {

class PlayerCarDriftProvider : public IVehicleDriftProvider {
public:
    explicit PlayerCarDriftProvider(Cars::Car* vehicleTarget) : vehicleTarget_(vehicleTarget) {}

    Cars::Car* VehicleTarget() const override { return vehicleTarget_; }
    void RaiseDriftAngleInformationSending(DriftInformation information) override;
    void RegisterCarDriftObserver(const Observer& observer) override;
    // Removes the last registration of `observer`.
    void UnregisterCarDriftObserver(const Observer& observer) override;

    size_t ObserverCount() const { return sendCarDriftAngleInformation_.size(); }

private:
    Cars::Car* vehicleTarget_;
    std::vector<Observer> sendCarDriftAngleInformation_;
};

} // namespace Tarvio::Race
