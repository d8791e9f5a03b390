// The request channel of screen fades: show (uncover) or hide (cover) the screen over the channel's
// fade duration, with an optional completion handler; on the game's time, or on real time for a
// cover while the game's time stands still (leaving a paused race). Every subscribed fader is called in
// subscription order; with none the request does nothing and its completion never runs.
// Files: {"type": "ScreenFadeChannelSO", "fadeDuration": 0.4}.
#pragma once

#include "Runtime/Architecture/BaseChannelSO.h"

#include <functional>

namespace Tarvio::GameFlow {

class ScreenFadeChannelSO : public SOArchitecture::BaseChannelSO {
public:
    using FadeHandler = Engine::Delegate<void(bool showScreen, float duration, bool realTime,
                                              std::function<void()> onComplete)>;

    void ShowScreen(std::function<void()> onComplete = {}) {
        OnRaised.Invoke(true, fadeDuration_, false, std::move(onComplete));
    }
    void HideScreen(std::function<void()> onComplete = {}) {
        OnRaised.Invoke(false, fadeDuration_, false, std::move(onComplete));
    }
    void HideScreenOnRealTime(std::function<void()> onComplete = {}) {
        OnRaised.Invoke(false, fadeDuration_, true, std::move(onComplete));
    }

    float FadeDuration() const { return fadeDuration_; }

    void Load(const Engine::AssetReader& reader) override;

    SOArchitecture::ListenerSet<bool, float, bool, std::function<void()>> OnRaised;

private:
    float fadeDuration_ = 0.4f;
};

} // namespace Tarvio::GameFlow
