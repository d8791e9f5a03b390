/*
 * Moves a rectangle across its parent in an endless coroutine, with SetPosition turning a progress
 * of 0 to 1 into an anchored x. Awake has to cache the parent first, because SetPosition does
 * nothing without it. StartShine and StopShine both check the routine's handle, so repeated calls
 * neither stack loops nor stop twice.
 */
#include "Runtime/UI/Animations/UIShine.h"

#include "Engine/Core/Time.h"
#include "Engine/Math/Mathf.h"

namespace Zelvar::UI::Animations {

void UIShine::Awake() {
    parentRect_ = wiring.shineRect->ParentRect();
}

void UIShine::OnEnable() {
    SetPosition(0.f);
    if (wiring.autoplay) StartShine();
}

void UIShine::OnDisable() {
    if (wiring.autoplay) StopShine();
}

void UIShine::StartShine() {
    if (IsShining()) return;
    shine_ = StartRoutine(Shine());
}

void UIShine::StopShine() {
    if (!IsShining()) return;
    StopRoutine(shine_);
    shine_ = {};
    SetPosition(0.f);
}

void UIShine::SetPosition(float t) {
    if (!parentRect_) return;
    const Engine::UI::Rect parent = parentRect_->GetRect();
    const float halfWidth = wiring.shineRect->GetRect().width * 0.5f;
    // For a parent spanning -100 to 100 and a shine 40 wide, t = 0 gives -120 and t = 1 gives 120.
    const float x = Engine::Mathf::Lerp(parent.x - halfWidth, parent.x + parent.width + halfWidth,
                                        Engine::Mathf::Clamp01(t));
    wiring.shineRect->SetAnchoredPosition({x, wiring.shineRect->AnchoredPosition().y});
}

Engine::Routine UIShine::Shine() {
    co_await Engine::WaitSeconds{wiring.startDelay};
    while (true) {
        float elapsed = 0.f;
        while (elapsed < wiring.duration) {
            SetPosition(wiring.movementCurve.Evaluate(elapsed / wiring.duration));
            elapsed += Engine::Time::DeltaTime();
            co_await Engine::NextFrame{};
        }
        // The last frame can carry elapsed past duration before t = 1 was drawn, so the end
        // position is set explicitly.
        SetPosition(1.f);
        co_await Engine::WaitSeconds{wiring.delay};
    }
}

} // namespace Zelvar::UI::Animations
