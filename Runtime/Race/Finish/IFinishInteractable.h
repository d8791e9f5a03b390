// What a car can finish against: the finish line hands itself to the car's interaction
// controller when the car crosses it.
#pragma once

namespace Tarvio::Race {

class IFinishInteractable {
public:
    virtual ~IFinishInteractable() = default;
};

} // namespace Tarvio::Race
