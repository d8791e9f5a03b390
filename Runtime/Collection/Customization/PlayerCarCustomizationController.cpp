/*
 * Restores the player's car progress from the save store when the component awakes, publishes it
 * through two static functions, and moves it on with each level report. Awake loads before it
 * listens, so a report adds to the restored points and not to the zeros a new object starts with.
 * Each report saves what it changed, which keeps memory and store in step.
 */
#include "Runtime/Collection/Customization/PlayerCarCustomizationController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Core/Weak.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Collection/Channels/OpenCarCustomizationChannelSo.h"
#include "Runtime/Collection/Customization/CarCustomizationCell.h"
#include "Runtime/Framework/Save/SaveManager.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Tarvio::Collection {

using Corvex::Scripts::Systems::SaveManager;

std::function<CarCustomizationInformation()>
    PlayerCarCustomizationController::GetCurrentCarCustomizationInformation;
std::function<CarCustomizationCell*(int)> PlayerCarCustomizationController::GetCustomizationCellById;

void PlayerCarCustomizationController::ResetProviders() {
    GetCurrentCarCustomizationInformation = nullptr;
    GetCustomizationCellById = nullptr;
}

void PlayerCarCustomizationController::Awake() {
    // The lambdas hold a weak handle because the static functions can outlive this component; once
    // it is gone they answer with ids of -1 and zero points, or with null.
    Engine::Weak<PlayerCarCustomizationController> self(this);
    GetCurrentCarCustomizationInformation = [self] {
        return self ? self->Information() : CarCustomizationInformation(-1, -1, 0);
    };
    GetCustomizationCellById = [self](int id) -> CarCustomizationCell* {
        return self ? self->wiring.carCustomizationContainer->GetCarCellById(id) : nullptr;
    };
    LoadState();
    ListenWhileAlive(wiring.openCarCustomizationChannel, &PlayerCarCustomizationController::OnReport);
}

// Settles the car driven first, because the default and the fallback for the car being earned are
// both computed from it. With an empty list the fields stay at 0.
void PlayerCarCustomizationController::LoadState() {
    const CarCustomizationContainer* cars = wiring.carCustomizationContainer;
    if (cars->Count() == 0) {
        Engine::Log::Error("The car customization has no cars to choose from", this);
        return;
    }
    currentCarId_ = SaveManager::Load<int>(SaveKeys::CarCustomizationId, -1);
    if (currentCarId_ < 0) currentCarId_ = cars->GetNextCarId(currentCarId_);
    if (cars->GetCarIndexById(currentCarId_) < 0) {
        Engine::Log::Warning("The stored car id " + std::to_string(currentCarId_) +
                                 " names no car; driving the first car instead",
                             this);
        currentCarId_ = cars->carCustomizationCells().front()->CarID();
    }
    openingCarId_ =
        SaveManager::Load<int>(SaveKeys::OpeningCarCustomizationId, cars->GetNextCarId(currentCarId_));
    if (cars->GetCarIndexById(openingCarId_) < 0) {
        Engine::Log::Warning(
            "The stored id " + std::to_string(openingCarId_) +
                " of the car being earned names no car; earning the car after the one driven",
            this);
        openingCarId_ = cars->GetNextCarId(currentCarId_);
    }
    openingCarDriftPoints_ = SaveManager::LoadInRange(SaveKeys::OpeningCarCustomizationPoints, 0, 0,
                                                      std::numeric_limits<int>::max());
}

// With car 2 being earned at 80 points, a report of 30 that is unlocked and collected makes car 2
// the one driven, moves the earned car past 2 and stores 0 points. Unlocked but not collected does
// the same, except that the driven car stays.
void PlayerCarCustomizationController::OnReport(OpenCarCustomizationDataUnit unit) {
    // Every level's points count, also beyond the car's cost; a sum past the int range stays at its top.
    const long long sum = static_cast<long long>(openingCarDriftPoints_) + unit.CollectedPoints();
    openingCarDriftPoints_ = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
    if (unit.IsCarUnlocked()) {
        if (unit.IsCarCollected()) {
            // Must run before openingCarId_ moves on below, or the player would drive the next car
            // and not the one just claimed.
            currentCarId_ = openingCarId_;
            SaveManager::Save<int>(SaveKeys::CarCustomizationId, currentCarId_);
        }
        openingCarId_ = wiring.carCustomizationContainer->GetNextCarId(openingCarId_);
        openingCarDriftPoints_ = 0;
        SaveManager::Save<int>(SaveKeys::OpeningCarCustomizationId, openingCarId_);
    }
    SaveManager::Save<int>(SaveKeys::OpeningCarCustomizationPoints, openingCarDriftPoints_);
    // Raised last, so a listener that asks the providers already sees the new car.
    if (unit.IsCarUnlocked() && unit.IsCarCollected() && wiring.carCollectedChannel)
        wiring.carCollectedChannel->Raise();
}

} // namespace Tarvio::Collection

namespace {
const Engine::StateRegistration Registered{
    Engine::StateScope::Engine, 310, "Tarvio::Collection::PlayerCarCustomizationController",
    &Tarvio::Collection::PlayerCarCustomizationController::ResetProviders};
} // namespace
