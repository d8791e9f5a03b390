/*
 * Handles the two answers to an offered car: watch an advertisement to claim it, or give it up.
 * Claiming runs from OnClick through the advertisement's answer to OnRewarded, which reports the
 * car as claimed, covers the screen and ends in Leave. Giving up takes two presses, reports the
 * car as resolved but not claimed, and plays tweens without raising an exit channel. Both classes
 * disable the pair of buttons once a choice is under way, and each enables its own again in
 * OnEnable.
 */
#include "Runtime/UI/Unlock/UnlockButtons.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Weak.h"
#include "Engine/UI/Text.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Audio/Channels/SwitchAudioVolumeChannelSo.h"
#include "Runtime/Collection/Customization/PlayerCarCustomizationController.h"
#include "Runtime/Collection/RewardedAds.h"
#include "Runtime/Collection/Unlock/CarFillerControllers.h"
#include "Runtime/Collection/Unlock/TweensPlayer.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/GameFlow/Fading/ScreenFadeChannelSO.h"
#include "Runtime/UI/Screens/UICarCustomizationHelper.h"

namespace Tarvio::Collection {

namespace {
void SetInteractable(UI::Buttons::Button* a, UI::Buttons::Button* b, bool on) {
    a->SetInteractable(on);
    b->SetInteractable(on);
}
} // namespace

void GetButton::Awake() {
    ListenWhileAlive(&wiring.getButton->OnClick(), &GetButton::OnClick);
}

void GetButton::OnEnable() {
    wiring.getButton->SetInteractable(true);
    if (wiring.failureNotice) wiring.failureNotice->GetGameObject()->SetActive(false);
}

void GetButton::ShowWinScreen() {
    for (TweensPlayer* player : wiring.tweenPlayersToShow)
        if (player) player->PlayTweens();
}

void GetButton::OnClick() {
    // Both buttons go off while the advertisement runs, so the car cannot be given up, or a second
    // advertisement asked for, before the answer comes.
    SetInteractable(wiring.getButton, wiring.looseItButton, false);
    if (wiring.failureNotice) wiring.failureNotice->GetGameObject()->SetActive(false);
    // Held weakly because the answer may arrive after this button is gone; it is then dropped.
    Engine::Weak<GetButton> self(this);
    RewardedAds::ShowRewardedAd(AdvertisementConstants::SkinUnlockRewarded, [self](bool rewarded) {
        if (self) self->OnRewarded(rewarded);
    });
}

void GetButton::OnRewarded(bool rewarded) {
    // Without a reward nothing has been spent or reported, so both choices open again and the
    // notice, if wired, says why.
    if (!rewarded) {
        SetInteractable(wiring.getButton, wiring.looseItButton, true);
        if (wiring.failureNotice) {
            wiring.failureNotice->SetTextKey("unlock.no_video");
            wiring.failureNotice->GetGameObject()->SetActive(true);
        }
        return;
    }
    for (TweensPlayer* player : wiring.tweenPlayersToHide)
        if (player) player->PlayReverseTweens();
    // A wired exitWinChannel marks a won level, so the level moves on before Leave raises that
    // channel. A button wired only for game over keeps the current level.
    if (wiring.exitWinChannel)
        GameFlow::GameDataManager::SetCurrentLevel(GameFlow::GameDataManager::CurrentLevel() + 1);
    if (wiring.sendAddCarCustomizationChecker->CheckCanSendData())
        UI::UICarCustomizationHelper::RaiseAddCarCustomizationInformation(wiring.openCarCustomizationChannel,
                                                                          true, true);
    // Without a fader listening nothing would ever complete the fade: leave at once.
    if (!wiring.screenFadeChannelSO || wiring.screenFadeChannelSO->OnRaised.Count() == 0) {
        Leave();
        return;
    }
    Engine::Weak<GetButton> self(this);
    wiring.screenFadeChannelSO->HideScreen([self] {
        if (self) self->Leave();
    });
}

// Reached from the fade's callback, or directly when no fader listens. The wired channels decide
// which exit is taken, so one class serves both the win and the game over screen.
void GetButton::Leave() {
    if (wiring.exitGameOverChannel) wiring.exitGameOverChannel->Raise();
    if (wiring.exitWinChannel) wiring.exitWinChannel->Raise();
    if (wiring.switchAudioVolumeChannel)
        wiring.switchAudioVolumeChannel->Raise(Runtime::Systems::Audio::AnimationPlayDirection::Backward);
}

void LooseItButton::Awake() {
    ListenWhileAlive(&wiring.looseItButton->OnClick(), &LooseItButton::OnClick);
}

void LooseItButton::OnEnable() {
    wiring.looseItButton->SetInteractable(true);
    // A first press from an earlier showing must not count, so the question starts over along with
    // its caption.
    armed_ = false;
    if (wiring.caption) wiring.caption->SetTextKey("unlock.lose_it");
}

void LooseItButton::OnClick() {
    // Giving a car up cannot be undone: the first press asks, the second gives it up.
    if (!armed_ && wiring.caption) {
        armed_ = true;
        wiring.caption->SetTextKey("unlock.lose_it_confirm");
        return;
    }
    armed_ = false;
    SetInteractable(wiring.looseItButton, wiring.getButton, false);
    for (TweensPlayer* player : wiring.tweenPlayersToShow)
        if (player) player->PlayTweens();
    for (TweensPlayer* player : wiring.tweenPlayersToHide)
        if (player) player->PlayReverseTweens();
    // Same report as a claim but with the second flag false: the offer is settled and the car not
    // collected. The checker can hold it back, and the rest still runs.
    if (wiring.sendAddCarCustomizationChecker->CheckCanSendData())
        UI::UICarCustomizationHelper::RaiseAddCarCustomizationInformation(wiring.openCarCustomizationChannel,
                                                                          true, false);
    if (wiring.carFillerTester) wiring.carFillerTester->ShowOpeningCar();
}

} // namespace Tarvio::Collection
