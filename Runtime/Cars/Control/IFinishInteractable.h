// What a car can finish against (the race's finish line is one): it hands itself to the car's interaction
// controller when the car crosses it.
// It lives with the cars, below the race that uses it, and keeps the race's namespace.
#pragma once

namespace Tarvio::Race {

class IFinishInteractable {
public:
    virtual ~IFinishInteractable() = default;
};

} // namespace Tarvio::Race
