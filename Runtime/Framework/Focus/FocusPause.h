// Freezes the game while its window is in the background: game time stops (time scale 0) and
// the sound is silenced, and both come back as they were when the player returns. A time
// scale somebody else set meanwhile (a full-screen advertisement) is left alone.
#pragma once

#include "Engine/Core/Component.h"

namespace Corvex::Scripts::Systems {

class FocusPause : public Engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    bool IsPaused() const { return paused_; }

    // Window focus or the application going to the background.
    void OnFocusChanged(bool hasFocus);
    void OnPauseChanged(bool paused);

private:
    void SetPaused(bool paused);

    bool paused_ = false;
    float savedTimeScale_ = 1.f;
};

} // namespace Corvex::Scripts::Systems
