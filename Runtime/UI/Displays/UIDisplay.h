// Displays that show a channel's value: registered on their channel while enabled, and shown the
// channel's last value at once when asked to refresh on enable. Without a channel they show
// nothing until refreshed directly.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/Architecture/BaseValueChannel.h"

namespace Tarvio::UI {

template <class T> class UIDisplay : public Engine::Component {
public:
    bool _refreshOnEnable = false;
    SOArchitecture::BaseValueChannel<T>* _refreshChannel = nullptr;

    void OnEnable() override {
        if (!_refreshChannel) return;
        _refreshChannel->Register(this, &UIDisplay::Refresh);
        if (_refreshOnEnable) Refresh(_refreshChannel->LastValue());
    }
    void OnDisable() override {
        if (_refreshChannel) _refreshChannel->Unregister(this, &UIDisplay::Refresh);
    }
    void Refresh(T value) { OnRefresh(value); }

protected:
    virtual void OnRefresh(T value) = 0;
};

} // namespace Tarvio::UI
