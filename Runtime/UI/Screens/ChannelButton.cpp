#include "Runtime/UI/Screens/ChannelButton.h"

namespace Tarvio::UI {

void ChannelButton::Awake() {
    if (button) button->OnClick().Add({this, &ChannelButton::OnClick});
}

void ChannelButton::OnDestroy() {
    if (button) button->OnClick().Remove({this, &ChannelButton::OnClick});
}

void ChannelButton::OnClick() {
    if (channel) channel->Raise();
}

} // namespace Tarvio::UI
