/*
 * Polls for a rewarded advertisement each frame and copies the answer into the button's flag.
 * Refreshing is cheap for listeners, since the button publishes only changes.
 */
#include "Runtime/UI/Buttons/AdsButton.h"

#include "Runtime/Services/Advertising/AdvertisingManager.h"

namespace Zelvar::UI::Buttons {

void AdsButton::Awake() {
    if (!wiring.button) wiring.button = GetComponent<Tarvio::UI::Buttons::Button>();
}

void AdsButton::Update() {
    if (!wiring.button) return;
    wiring.button->wiring.interactable =
        Corvex::Scripts::Systems::Advertising::AdvertisingManager::IsRewardedAdAvailable();
    wiring.button->RefreshState();
}

} // namespace Zelvar::UI::Buttons
