/*
 * A press runs in a fixed order: the BeforeExit hook, the optional car customization message, the
 * interstitial, then CoverAndLeave, which hands over to ScreenExit. The Next button differs only
 * in its hook. The pressed_ flag turns away further presses until OnEnable clears it.
 */
#include "Runtime/UI/Screens/ResultExitController.h"

#include "Engine/Core/Weak.h"
#include "Runtime/Collection/Customization/PlayerCarCustomizationController.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/Services/Advertising/AdvertisementConstants.h"
#include "Runtime/Services/Advertising/AdvertisingManager.h"
#include "Runtime/UI/Screens/ScreenExit.h"
#include "Runtime/UI/Screens/UICarCustomizationHelper.h"

namespace Tarvio::UI {

void ResultExitController::Awake() {
    ListenWhileAlive(&wiring.button->OnClick(), &ResultExitController::OnPress);
}

void ResultExitController::OnPress() {
    if (pressed_) return;
    pressed_ = true;
    BeforeExit();
    // Without a checker, or when it declines, the press goes straight on to the interstitial.
    if (wiring.sendAddCarCustomizationChecker && wiring.sendAddCarCustomizationChecker->CheckCanSendData())
        UICarCustomizationHelper::RaiseAddCarCustomizationInformation(wiring.openCarCustomizationChannel,
                                                                      false, false);
    // The level-end interstitial first; the screen is covered once it is over (at once when
    // none is shown).
    Engine::Weak<ResultExitController> self(this);
    using namespace Corvex::Scripts::Systems::Advertising;
    // The callback may run after this component is gone, so it holds a weak reference and then
    // does nothing.
    AdvertisingManager::ShowInterstitial(AdvertisementConstants::LevelEndInterstitial, [self] {
        if (self) self->CoverAndLeave();
    });
}

void ResultExitController::CoverAndLeave() {
    const ScreenExit exit{wiring.screenFadeChannelSO, wiring.switchTrackChannel,
                          wiring.switchAudioVolumeChannel};
    exit.CoverThenLeave(this, [this] { wiring.exitChannel->Raise(); });
}

void NextButtonController::BeforeExit() {
    // Done ahead of the interstitial, so the level has already moved on (3 to 4, say) whenever the
    // callback arrives.
    GameFlow::GameDataManager::SetCurrentLevel(GameFlow::GameDataManager::CurrentLevel() + 1);
}

} // namespace Tarvio::UI
