// The HUD timer's entrance. On the first levels it appears large, lower on the screen,
// and pulses for a few seconds before settling in its place, so a new player notices the
// clock; later it slides in from above after a short pause. The pulse grows no larger than
// leaves the panels beside it (the level and the laps) uncovered, however narrow the screen.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/UI/RectTransform.h"

#include <vector>

namespace Tarvio::UI {

class TimerAnimator : public Engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    struct Wiring {
        Engine::UI::RectTransform* timerRectTransform = nullptr;
        Engine::UI::RectTransform* tutorialStartPointRect = nullptr;
        Engine::UI::RectTransform* defaultStartPointRect = nullptr;
        int showTimerLastLevelNumber = 2;
        float showTime = 4.f;
        float perLoopShowTime = 1.f;
        Engine::Vector2 defaultAnchoredPosition{};
        // Panels the pulsing timer must never cover.
        std::vector<Engine::UI::RectTransform*> keepClearOf;
    };
    Wiring wiring;

private:
    void DefaultEntrance();
    void TutorialEntrance();
    Engine::Tween MoveTo(Engine::Vector2 position, float duration);
    // The largest scale the timer may pulse to at its tutorial place (up to `wanted`).
    float PulseScaleLimit(float wanted) const;

    Engine::Sequence sequence_;
};

} // namespace Tarvio::UI
