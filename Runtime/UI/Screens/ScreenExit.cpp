/*
 * Builds one continuation from the audio, track and leave steps, then either runs it on the spot
 * or hands it to the fade channel, on game or real time.
 */
#include "Runtime/UI/Screens/ScreenExit.h"

#include "Engine/Core/Weak.h"

namespace Tarvio::UI {

void ScreenExit::CoverThenLeave(Engine::Component* owner, std::function<void()> leave, Timing timing) const {
    // The channel pointers are copied in, so a fade that ends later needs nothing from this
    // ScreenExit; if the owner is gone, every step is skipped, not just leave.
    auto then = [channels = *this, alive = Engine::Weak<Engine::Component>(owner),
                 onCovered = std::move(leave)] {
        if (!alive) return;
        if (channels.switchAudioVolumeChannel)
            channels.switchAudioVolumeChannel->Raise(
                Runtime::Systems::Audio::AnimationPlayDirection::Backward);
        if (channels.switchTrackChannel) channels.switchTrackChannel->Raise();
        if (onCovered) onCovered();
    };
    if (!screenFadeChannelSO || screenFadeChannelSO->OnRaised.Count() == 0) {
        then();
        return;
    }
    if (timing == Timing::Real)
        screenFadeChannelSO->HideScreenOnRealTime(std::move(then));
    else
        screenFadeChannelSO->HideScreen(std::move(then));
}

} // namespace Tarvio::UI
