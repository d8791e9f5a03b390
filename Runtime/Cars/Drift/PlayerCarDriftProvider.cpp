/*
 * Passes one car's drift reports to its observers, using a copied list so that changes made during
 * a round count from the next report.
 */
#include "Runtime/Cars/Drift/PlayerCarDriftProvider.h"

namespace Tarvio::Race {

void PlayerCarDriftProvider::RaiseDriftAngleInformationSending(DriftInformation information) {
    // A copy: an observer may unregister itself while it is being called.
    const std::vector<Observer> observers = sendCarDriftAngleInformation_;
    for (const auto& observer : observers)
        observer(information);
}

// Duplicates are kept: an observer added twice is called twice and must be removed twice.
void PlayerCarDriftProvider::RegisterCarDriftObserver(const Observer& observer) {
    if (observer) sendCarDriftAngleInformation_.push_back(observer);
}

void PlayerCarDriftProvider::UnregisterCarDriftObserver(const Observer& observer) {
    for (auto it = sendCarDriftAngleInformation_.rbegin(); it != sendCarDriftAngleInformation_.rend(); ++it) {
        if (*it == observer) {
            // A reverse iterator's base lies one past its element, hence the extra step: removing
            // A from A, B, A erases index 2.
            sendCarDriftAngleInformation_.erase(std::next(it).base());
            return;
        }
    }
}

} // namespace Tarvio::Race
