// The request channel of screen fades: show (uncover) or hide (cover) the screen over the channel's
// fade duration, with an optional completion handler. Every subscribed fader is called in
// subscription order; with none the request does nothing and its completion never runs.
// Files: {"type": "ScreenFadeChannelSO", "fadeDuration": 0.4}.
#pragma once

#include "Runtime/Architecture/BaseChannelSO.h"

#include <functional>

namespace Tarvio::GameFlow {

class ScreenFadeChannelSO : public SOArchitecture::BaseChannelSO {
public:
    using FadeHandler =
        Engine::Delegate<void(bool showScreen, float duration, std::function<void()> onComplete)>;

    void ShowScreen(std::function<void()> onComplete = {}) {
        OnRaised.Invoke(true, _fadeDuration, std::move(onComplete));
    }
    void HideScreen(std::function<void()> onComplete = {}) {
        OnRaised.Invoke(false, _fadeDuration, std::move(onComplete));
    }

    float FadeDuration() const { return _fadeDuration; }

    void Load(const Engine::AssetReader& reader) override;

    float _fadeDuration = 0.4f;
    SOArchitecture::ListenerSet<bool, float, std::function<void()>> OnRaised;
};

} // namespace Tarvio::GameFlow
