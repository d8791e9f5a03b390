// Drives every tween: the main loop calls Tick once per frame, after the frame update. Tweens
// created during a tick start on the next one; killing tweens from their own callbacks is safe.
#pragma once

#include "Engine/Tween/TweenCore.h"

#include <memory>

namespace Engine {

class TweenRunner {
public:
    // Scaled tweens advance by `scaledDelta`, real-time ones (SetUpdate(true)) by `unscaledDelta`.
    static void Tick(float scaledDelta, float unscaledDelta);

    // Drops every tween without callbacks, so tests and scene reloads start clean.
    static void Reset();

    // Kills the top-level tweens and sequences with this target (tweens inside a sequence go
    // with their sequence). Returns how many were killed.
    static int KillAll(const void* target, bool complete = false);
    static int KillEverything(bool complete = false);
    static bool IsTweening(const void* target);
    static int ActiveCount();

    // Used by the factories: the tween plays from the next tick.
    static void Register(std::shared_ptr<detail::TweenCore> tween);
};

} // namespace Engine
