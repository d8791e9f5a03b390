// Displays that show a channel's value: registered on their channel while enabled, and shown the
// channel's last value at once when asked to refresh on enable. Without a channel they show
// nothing until refreshed directly.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/Architecture/BaseValueChannel.h"

namespace Tarvio::UI {

template <class T> class UIDisplay : public Engine::Component {
public:
    struct Wiring {
        bool refreshOnEnable = false;
        Engine::Optional<SOArchitecture::BaseValueChannel<T>*> refreshChannel = nullptr;
    };
    Wiring wiring;

    void OnEnable() override {
        if (!wiring.refreshChannel) return;
        ListenWhileEnabled(wiring.refreshChannel, &UIDisplay::Refresh);
        if (wiring.refreshOnEnable) Refresh(wiring.refreshChannel->LastValue());
    }
    void Refresh(T value) { OnRefresh(value); }

protected:
    virtual void OnRefresh(T value) = 0;
};

} // namespace Tarvio::UI
