#include "Runtime/UI/Displays/UIDisplays.h"

#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Tween/TransformTweens.h"

namespace Tarvio::UI {

void UIDisplayInt::OnRefresh(int value) {
    if (_text) _text->SetText(_prefix + std::to_string(value) + _suffix);
}

void UIDisplayString::OnRefresh(std::string value) {
    if (_text) _text->SetText(value);
}

void UIDisplayCountDown::OnRefresh(std::string value) {
    UIDisplayString::OnRefresh(value);
    if (!_text) return;
    _tween.Kill();
    Engine::Transform& label = *_text->GetTransform();
    label.SetLocalScale(Engine::Vector3::Zero());
    label.SetLocalRotation(Engine::Quaternion::Identity());
    _tween = Engine::Sequence::Create();
    _tween.Insert(0.f, Engine::DOScale(label, 1.f, 0.5f).SetEase(Engine::Ease::OutBack));
    _tween.Insert(0.f,
                  Engine::DOLocalRotate(label, {0.f, 0.f, -360.f}, 0.6f, Engine::RotateMode::FastBeyond360)
                      .SetEase(Engine::Ease::OutBack));
    _tween.Insert(0.7f, Engine::DOScale(label, 0.f, 0.3f).SetEase(Engine::Ease::OutCubic));
    _tween.Play();
}

std::string UIDisplayPlace::GetSuffix(const std::string& place) {
    if (place.empty()) return "th";
    switch (place.back()) {
    case '1':
        return "st";
    case '2':
        return "nd";
    case '3':
        return "rd";
    default:
        return "th";
    }
}

void UIDisplayPlace::OnRefresh(int value) {
    const std::string place = std::to_string(value);
    if (_text) _text->SetText(_prefix + place + "<size=60%>" + GetSuffix(place) + "</size>" + _suffix);
}

void UIDisplayProgressPercent::Awake() {
    if (_fill) _parentRect = _fill->ParentRect();
}

void UIDisplayProgressPercent::OnRefresh(float value) {
    if (!_fill) return;
    const float input = Engine::Mathf::Lerp(_inputRange.x, _inputRange.y, value);
    const float share = Engine::Mathf::Lerp(_fillRange.x, _fillRange.y, input);
    const float width = _parentRect ? _parentRect->GetRect().width : 0.f;
    _fill->SetSizeDelta({share * width, _fill->SizeDelta().y});
}

void UIDisplaySpeedometer::OnRefresh(float value) {
    if (_fill) _fill->SetFillAmount(Engine::Mathf::Lerp(_fillRange.x, _fillRange.y, value));
    if (_arrow)
        _arrow->GetTransform()->SetLocalRotation(
            Engine::Quaternion::Euler(0.f, 0.f, Engine::Mathf::Lerp(_angleRange.x, _angleRange.y, value)));
}

} // namespace Tarvio::UI
