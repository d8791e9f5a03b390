// How a result screen reports its level to the car progression: the race's drift points with
// whether the car being earned was resolved and claimed.
#pragma once

namespace Tarvio::Collection::Channels {
class OpenCarCustomizationChannelSo;
}

namespace Tarvio::UI {

namespace UICarCustomizationHelper {

void RaiseAddCarCustomizationInformation(Collection::Channels::OpenCarCustomizationChannelSo* channel,
                                         bool isUnlocked, bool isCollected);

} // namespace UICarCustomizationHelper

} // namespace Tarvio::UI
