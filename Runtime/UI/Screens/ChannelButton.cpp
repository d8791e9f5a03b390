/*
 * Passes a button's clicks on to a channel, subscribed from Awake to OnDestroy; either may be
 * missing.
 */
#include "Runtime/UI/Screens/ChannelButton.h"

namespace Tarvio::UI {

void ChannelButton::Awake() {
    if (wiring.button) wiring.button->OnClick().Add({this, &ChannelButton::OnClick});
}

void ChannelButton::OnDestroy() {
    if (wiring.button) wiring.button->OnClick().Remove({this, &ChannelButton::OnClick});
}

void ChannelButton::OnClick() {
    if (wiring.channel) wiring.channel->Raise();
}

} // namespace Tarvio::UI
