// The car's side of the finish line: the finish line finds this on the collider that entered it.
#pragma once

namespace Tarvio::Race {
class IFinishInteractable;
}

namespace Tarvio::Cars {

class IVehicleInteractable {
public:
    virtual ~IVehicleInteractable() = default;
    virtual void GotInteractionWith(Race::IFinishInteractable* finishObject) = 0;
};

} // namespace Tarvio::Cars
