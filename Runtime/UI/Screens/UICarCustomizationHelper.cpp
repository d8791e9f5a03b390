/*
 * Packs the drift points collected so far with the caller's two flags and raises them on the given
 * channel; a null channel makes the call do nothing.
 */
#include "Runtime/UI/Screens/UICarCustomizationHelper.h"

#include "Runtime/Collection/Channels/OpenCarCustomizationChannelSo.h"
#include "Runtime/Race/Drift/DriftPointsController.h"

namespace Tarvio::UI {

void UICarCustomizationHelper::RaiseAddCarCustomizationInformation(
    Collection::Channels::OpenCarCustomizationChannelSo* channel, bool isUnlocked, bool isCollected) {
    if (!channel) return;
    channel->Raise(Collection::OpenCarCustomizationDataUnit(
        Race::DriftPointsController::GetCollectedDriftPoints(), isUnlocked, isCollected));
}

} // namespace Tarvio::UI
