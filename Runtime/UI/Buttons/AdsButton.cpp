#include "Runtime/UI/Buttons/AdsButton.h"

#include "Runtime/Services/Advertising/AdvertisingManager.h"

namespace Zelvar::UI::Buttons {

void AdsButton::Awake() {
    if (!_button) _button = GetComponent<Tarvio::UI::Buttons::Button>();
}

void AdsButton::Update() {
    if (!_button) return;
    _button->interactable =
        Corvex::Scripts::Systems::Advertising::AdvertisingManager::IsRewardedAdAvailable();
    _button->RefreshState();
}

} // namespace Zelvar::UI::Buttons
