/*
 * Keeps a list of drift observers and passes each drift report to them in the order they
 * registered.
 */
#include "Runtime/Race/Drift/PlayerCarDriftProvider.h"

namespace Tarvio::Race {

void PlayerCarDriftProvider::RaiseDriftAngleInformationSending(DriftInformation information) {
    // A copy: an observer may unregister itself while it is being called.
    const std::vector<Observer> observers = sendCarDriftAngleInformation;
    for (const auto& observer : observers)
        observer(information);
}

// Empty delegates are dropped here, so raising can call without checking. An observer added twice
// is called twice.
void PlayerCarDriftProvider::RegisterCarDriftObserver(const Observer& observer) {
    if (observer) sendCarDriftAngleInformation.push_back(observer);
}

void PlayerCarDriftProvider::UnregisterCarDriftObserver(const Observer& observer) {
    for (auto it = sendCarDriftAngleInformation.rbegin(); it != sendCarDriftAngleInformation.rend(); ++it) {
        if (*it == observer) {
            // Erase needs a forward iterator, and base() points one past the reverse one. For the
            // last of three elements, next(it).base() is begin() + 2, that same element.
            sendCarDriftAngleInformation.erase(std::next(it).base());
            return;
        }
    }
}

} // namespace Tarvio::Race
