// Freezes the game while its window is in the background, and while the player has paused it
// (the pad's Start button, again to go on): game time stops (time scale 0) and the sound is
// silenced, and both come back as they were when the player returns. A time scale somebody
// else set meanwhile (a full-screen advertisement) is left alone.
#pragma once

#include "Engine/Core/Component.h"

namespace Corvex::Scripts::Systems {

class FocusPause : public Engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    bool IsPaused() const { return paused_; }
    bool IsPausedByPlayer() const { return pausedByPlayer_; }

    // Window focus or the application going to the background.
    void OnFocusChanged(bool hasFocus);
    void OnPauseChanged(bool paused);

private:
    void SetPaused(bool paused);
    void Refresh() { SetPaused(inBackground_ || pausedByPlayer_); }

    bool inBackground_ = false;
    bool pausedByPlayer_ = false;
    bool paused_ = false;
    float savedTimeScale_ = 1.f;
};

} // namespace Corvex::Scripts::Systems
