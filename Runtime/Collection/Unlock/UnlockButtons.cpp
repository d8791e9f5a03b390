/*
 * Handles the two answers on the unlock screen: getting the car for a rewarded advertisement, or
 * letting it go. The get path runs from the click through the advertisement's result and an
 * optional screen fade to Leave, which raises the exit channels. The other path plays its tween
 * groups and reports the car without leaving the screen. Each click locks both buttons, so one
 * answer cannot overlap the other.
 */
#include "Runtime/Collection/Unlock/UnlockButtons.h"

#include "Engine/Core/Weak.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Audio/Channels/SwitchAudioVolumeChannelSo.h"
#include "Runtime/Collection/Customization/PlayerCarCustomizationController.h"
#include "Runtime/Collection/RewardedAds.h"
#include "Runtime/Collection/Unlock/TweensPlayer.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/GameFlow/Fading/ScreenFadeChannelSO.h"
#include "Runtime/UI/Screens/UICarCustomizationHelper.h"

namespace Tarvio::Collection {

namespace {
void SetInteractable(UI::Buttons::Button* a, UI::Buttons::Button* b, bool on) {
    if (a) a->SetInteractable(on);
    if (b) b->SetInteractable(on);
}
} // namespace

void GetButton::Awake() {
    if (wiring.getButton) wiring.getButton->OnClick().Add({this, &GetButton::OnClick});
}

void GetButton::OnEnable() {
    // A rewarded click leaves the button locked, so each new showing has to unlock it.
    if (wiring.getButton) wiring.getButton->SetInteractable(true);
}

void GetButton::OnDestroy() {
    if (wiring.getButton) wiring.getButton->OnClick().Remove({this, &GetButton::OnClick});
}

void GetButton::ShowWinScreen() {
    for (TweensPlayer* player : wiring.tweenPlayersToShow)
        if (player) player->PlayTweens();
}

void GetButton::OnClick() {
    // Locked before the advertisement is requested, so a second click can neither request another
    // nor decline meanwhile.
    SetInteractable(wiring.getButton, wiring.looseItButton, false);
    // The result may arrive after this component is gone, so the callback holds it weakly.
    Engine::Weak<GetButton> self(this);
    RewardedAds::ShowRewardedAd(AdvertisementConstants::SkinUnlockRewarded, [self](bool rewarded) {
        if (self) self->OnRewarded(rewarded);
    });
}

void GetButton::OnRewarded(bool rewarded) {
    // Without the reward nothing has changed yet, and both buttons open again for another try or a
    // refusal.
    if (!rewarded) {
        SetInteractable(wiring.getButton, wiring.looseItButton, true);
        return;
    }
    for (TweensPlayer* player : wiring.tweenPlayersToHide)
        if (player) player->PlayReverseTweens();
    // A wired win channel marks this as a won level, so level 4 becomes 5. It happens before Leave
    // raises that channel, so its listeners already find the new level.
    if (wiring.exitWinChannel)
        GameFlow::GameDataManager::SetCurrentLevel(GameFlow::GameDataManager::CurrentLevel() + 1);
    // The final argument is what tells the two answers apart: true here, false in LooseItButton.
    if (wiring.sendAddCarCustomizationChecker && wiring.sendAddCarCustomizationChecker->CheckCanSendData())
        UI::UICarCustomizationHelper::RaiseAddCarCustomizationInformation(wiring.openCarCustomizationChannel,
                                                                          true, true);
    // Without a fader listening nothing would ever complete the fade: leave at once.
    if (!wiring.screenFadeChannelSO || wiring.screenFadeChannelSO->OnRaised.Count() == 0) {
        Leave();
        return;
    }
    Engine::Weak<GetButton> self(this);
    // Leaving waits for the fade to report back, so the exit channels are not raised while the
    // screen is still fading.
    wiring.screenFadeChannelSO->HideScreen([self] {
        if (self) self->Leave();
    });
}

// Each channel is optional: a screen wires the exit that applies to it, and unset ones are
// skipped.
void GetButton::Leave() {
    if (wiring.exitGameOverChannel) wiring.exitGameOverChannel->Raise();
    if (wiring.exitWinChannel) wiring.exitWinChannel->Raise();
    if (wiring.switchAudioVolumeChannel)
        wiring.switchAudioVolumeChannel->Raise(Runtime::Systems::Audio::AnimationPlayDirection::Backward);
}

void LooseItButton::Awake() {
    if (wiring.looseItButton) wiring.looseItButton->OnClick().Add({this, &LooseItButton::OnClick});
}

void LooseItButton::OnEnable() {
    if (wiring.looseItButton) wiring.looseItButton->SetInteractable(true);
}

void LooseItButton::OnDestroy() {
    if (wiring.looseItButton) wiring.looseItButton->OnClick().Remove({this, &LooseItButton::OnClick});
}

void LooseItButton::OnClick() {
    // Nothing in this path unlocks the buttons again; each button's own OnEnable does that at the
    // next showing.
    SetInteractable(wiring.looseItButton, wiring.getButton, false);
    for (TweensPlayer* player : wiring.tweenPlayersToShow)
        if (player) player->PlayTweens();
    // Hiding runs after showing, so a player listed in both groups ends up hidden, because the
    // reverse kills the tween just started.
    for (TweensPlayer* player : wiring.tweenPlayersToHide)
        if (player) player->PlayReverseTweens();
    if (wiring.sendAddCarCustomizationChecker && wiring.sendAddCarCustomizationChecker->CheckCanSendData())
        UI::UICarCustomizationHelper::RaiseAddCarCustomizationInformation(wiring.openCarCustomizationChannel,
                                                                          true, false);
}

} // namespace Tarvio::Collection
