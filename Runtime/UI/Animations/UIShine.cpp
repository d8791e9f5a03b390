#include "Runtime/UI/Animations/UIShine.h"

#include "Engine/Core/Time.h"
#include "Engine/Math/Mathf.h"

namespace Zelvar::UI::Animations {

void UIShine::Awake() {
    if (_shineRect) _parentRect = _shineRect->ParentRect();
}

void UIShine::OnEnable() {
    SetPosition(0.f);
    if (_autoplay) StartShine();
}

void UIShine::OnDisable() {
    if (_autoplay) StopShine();
}

void UIShine::StartShine() {
    if (IsShining()) return;
    _shine = StartRoutine(Shine());
}

void UIShine::StopShine() {
    if (!IsShining()) return;
    StopRoutine(_shine);
    _shine = {};
    SetPosition(0.f);
}

void UIShine::SetPosition(float t) {
    if (!_shineRect || !_parentRect) return;
    const Engine::UI::Rect parent = _parentRect->GetRect();
    const float halfWidth = _shineRect->GetRect().width * 0.5f;
    const float x = Engine::Mathf::Lerp(parent.x - halfWidth, parent.x + parent.width + halfWidth,
                                        Engine::Mathf::Clamp01(t));
    _shineRect->SetAnchoredPosition({x, _shineRect->AnchoredPosition().y});
}

Engine::Routine UIShine::Shine() {
    co_await Engine::WaitSeconds{_startDelay};
    while (true) {
        float elapsed = 0.f;
        while (elapsed < _duration) {
            SetPosition(_movementCurve.Evaluate(elapsed / _duration));
            elapsed += Engine::Time::DeltaTime();
            co_await Engine::NextFrame{};
        }
        SetPosition(1.f);
        co_await Engine::WaitSeconds{_delay};
    }
}

} // namespace Zelvar::UI::Animations
