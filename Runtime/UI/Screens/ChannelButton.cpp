/*
 * Awake ties the button's click to OnClick, which raises the wired channel.
 */
#include "Runtime/UI/Screens/ChannelButton.h"

namespace Tarvio::UI {

void ChannelButton::Awake() {
    ListenWhileAlive(&wiring.button->OnClick(), &ChannelButton::OnClick);
}

void ChannelButton::OnClick() {
    wiring.channel->Raise();
}

} // namespace Tarvio::UI
