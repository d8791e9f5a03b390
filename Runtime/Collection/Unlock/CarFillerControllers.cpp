/*
 * Feeds the unlock bar and reacts to it. On enabling, the tester puts the stored share on the bar,
 * asks a channel for the level's points and starts a routine that later calls DoFill with the new
 * share. The toggler listens to the filler's two events and plays a group of tweens forwards or
 * backwards.
 */
#include "Runtime/Collection/Unlock/CarFillerControllers.h"

#include "Engine/Core/Localization.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Mathf.h"
#include "Runtime/Collection/Customization/CarCustomizationCell.h"
#include "Runtime/Collection/Customization/PlayerCarCustomizationController.h"
#include "Runtime/Collection/Unlock/CarFiller.h"
#include "Runtime/Collection/Unlock/TweensPlayer.h"

namespace Tarvio::Collection {

namespace {
Engine::Routine FillAfterDelay(CarFiller* filler, float to) {
    // Real time: an advertisement's paused time scale must not hold the bar.
    co_await Engine::WaitRealtime{0.2f};
    filler->DoFill(to);
}
} // namespace

std::optional<float> CarFillerTemporaryTester::Load() {
    using Controller = PlayerCarCustomizationController;
    if (!Controller::GetCurrentCarCustomizationInformation || !Controller::GetCustomizationCellById)
        return std::nullopt;
    const CarCustomizationInformation info = Controller::GetCurrentCarCustomizationInformation();
    const CarCustomizationCell* cell = Controller::GetCustomizationCellById(info.OpeningCarId());
    // Stored even when null, so OpeningCar() doesn't go on returning the car of an earlier load.
    openingCarCustomizationInfo_ = cell;
    if (!cell) {
        Engine::Log::Warning("The car being earned (id " + std::to_string(info.OpeningCarId()) +
                                 ") is not in the car list",
                             this);
        return std::nullopt;
    }
    if (wiring.carNameText)
        wiring.carNameText->SetText(Engine::Localization::Content(cell->AnalyticsCarName()));
    backFillImage_ = cell->CarBackgroundIcon();
    fillImage_ = cell->CarFrontIcon();
    // Cast before dividing, as whole numbers would lose the fraction: 300 points of 1200 give
    // 0.25.
    const float from =
        static_cast<float>(info.OpeningCarDriftPoints()) / static_cast<float>(cell->DriftPointsCost());
    wiring.carFiller->UpdateData(backFillImage_, fillImage_, from);
    return from;
}

void CarFillerTemporaryTester::OnEnable() {
    const std::optional<float> from = Load();
    if (!from) return;
    // Cleared first, so a request that gets no reply adds nothing from the last showing. The reply
    // has to arrive during Raise, because the points are read right after it.
    levelPoints_ = 0;
    wiring.levelPointsChannel->Raise({this, &CarFillerTemporaryTester::OnLevelPoints});
    const float cost = static_cast<float>(openingCarCustomizationInfo_->DriftPointsCost());
    // With 0.25 stored and 240 new points of 1200 the target is 0.45. Points beyond the cost are
    // cut to 1, which DoFill takes as full.
    const float to = Engine::Mathf::Clamp01(*from + static_cast<float>(levelPoints_) / cost);
    StartRoutine(FillAfterDelay(wiring.carFiller, to));
}

void CarFillerTemporaryTester::ShowOpeningCar() {
    // Drops a fill still waiting out its delay, which would otherwise move the newly loaded car's
    // bar to the old target.
    StopAllRoutines();
    Load();
}

void CarFillerElementsToggler::Awake() {
    ListenWhileAlive(&wiring.carFiller->onStartFillTo100, &CarFillerElementsToggler::OnStartFill);
    ListenWhileAlive(&wiring.carFiller->onEndFillTo100, &CarFillerElementsToggler::OnEndFill);
}

void CarFillerElementsToggler::OnStartFill() {
    if (wiring.changeOnStartFill) Change();
}

void CarFillerElementsToggler::OnEndFill() {
    if (wiring.changeOnEndFill) Change();
}

void CarFillerElementsToggler::Change() {
    // The direction is the same for both events; with the default flags the elements are hidden
    // once the fill ends.
    if (wiring.hideElements)
        wiring.tweensPlayer->PlayReverseTweens();
    else
        wiring.tweensPlayer->PlayTweens();
}

} // namespace Tarvio::Collection
