#include "Runtime/Collection/Unlock/CarFillerControllers.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Mathf.h"
#include "Runtime/Collection/Customization/CarCustomizationCell.h"
#include "Runtime/Collection/Customization/PlayerCarCustomizationController.h"
#include "Runtime/Collection/Unlock/CarFiller.h"
#include "Runtime/Collection/Unlock/TweensPlayer.h"
#include "Runtime/Race/Drift/DriftPointsController.h"

namespace Tarvio::Collection {

namespace {
Engine::Routine FillAfterDelay(CarFiller* filler, float to) {
    // Real time: an advertisement's paused time scale must not hold the bar.
    co_await Engine::WaitRealtime{0.2f};
    filler->DoFill(to);
}
} // namespace

int CarFillerTemporaryTester::DefaultLevelPoints() {
    return Race::DriftPointsController::GetCollectedDriftPoints();
}

void CarFillerTemporaryTester::OnEnable() {
    using Controller = PlayerCarCustomizationController;
    if (!carFiller || !Controller::GetCurrentCarCustomizationInformation ||
        !Controller::GetCustomizationCellById)
        return;
    const CarCustomizationInformation info = Controller::GetCurrentCarCustomizationInformation();
    const CarCustomizationCell* cell = Controller::GetCustomizationCellById(info.OpeningCarId());
    openingCarCustomizationInfo = cell;
    if (!cell) {
        Engine::Log::Warning("The car being earned (id " + std::to_string(info.OpeningCarId()) +
                                 ") is not in the car list",
                             this);
        return;
    }
    if (carNameText) carNameText->SetText(cell->AnalyticsCarName());
    backFillImage = cell->CarBackgroundIcon();
    fillImage = cell->CarFrontIcon();
    const float cost = static_cast<float>(cell->DriftPointsCost());
    const float from = static_cast<float>(info.OpeningCarDriftPoints()) / cost;
    const float to =
        Engine::Mathf::Clamp01(from + static_cast<float>(levelPoints ? levelPoints() : 0) / cost);
    carFiller->UpdateData(backFillImage, fillImage, from);
    StartRoutine(FillAfterDelay(carFiller, to));
}

void CarFillerElementsToggler::Awake() {
    if (!carFiller) return;
    carFiller->onStartFillTo100.Add({this, &CarFillerElementsToggler::OnStartFill});
    carFiller->onEndFillTo100.Add({this, &CarFillerElementsToggler::OnEndFill});
}

void CarFillerElementsToggler::OnDestroy() {
    if (!carFiller) return;
    carFiller->onStartFillTo100.Remove({this, &CarFillerElementsToggler::OnStartFill});
    carFiller->onEndFillTo100.Remove({this, &CarFillerElementsToggler::OnEndFill});
}

void CarFillerElementsToggler::OnStartFill() {
    if (changeOnStartFill) Change();
}

void CarFillerElementsToggler::OnEndFill() {
    if (changeOnEndFill) Change();
}

void CarFillerElementsToggler::Change() {
    if (!tweensPlayer) return;
    if (hideElements)
        tweensPlayer->PlayReverseTweens();
    else
        tweensPlayer->PlayTweens();
}

} // namespace Tarvio::Collection
