/*
 * Turns the values passed to Refresh into label text, bar widths, fill amounts and rotations.
 * Outputs that are not wired are skipped. The count-down builds on the string display and replaces
 * its tween at each value, while the progress bar relies on Awake having cached the parent whose
 * width it fills.
 */
#include "Runtime/UI/Displays/UIDisplays.h"

#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Tween/TransformTweens.h"

namespace Tarvio::UI {

void UIDisplayInt::OnRefresh(int value) {
    if (output.text) output.text->SetText(output.prefix + std::to_string(value) + output.suffix);
}

void UIDisplayString::OnRefresh(std::string value) {
    if (output.text) output.text->SetText(value);
}

void UIDisplayCountDown::OnRefresh(std::string value) {
    UIDisplayString::OnRefresh(value);
    if (!output.text) return;
    // A value may arrive while the previous one is still animating, so the old sequence is killed
    // and the scale and rotation reset to give each value the same start.
    tween_.Kill();
    Engine::Transform& label = *output.text->GetTransform();
    label.SetLocalScale(Engine::Vector3::Zero());
    label.SetLocalRotation(Engine::Quaternion::Identity());
    tween_ = Engine::Sequence::Create();
    tween_.Insert(0.f, Engine::DOScale(label, 1.f, 0.5f).SetEase(Engine::Ease::OutBack));
    tween_.Insert(0.f,
                  Engine::DOLocalRotate(label, {0.f, 0.f, -360.f}, 0.6f, Engine::RotateMode::FastBeyond360)
                      .SetEase(Engine::Ease::OutBack));
    // The label grows until 0.5 s, spins until 0.6 s, then shrinks from 0.7 s to 1.0 s, so values
    // a second apart each play in full.
    tween_.Insert(0.7f, Engine::DOScale(label, 0.f, 0.3f).SetEase(Engine::Ease::OutCubic));
    tween_.Play();
}

std::string UIDisplayPlace::GetSuffix(const std::string& place) {
    if (place.empty()) return "th";
    // 11, 12 and 13 (and 111, 212, ...) are "eleventh", "twelfth", "thirteenth".
    if (place.size() >= 2 && place[place.size() - 2] == '1') return "th";
    // 22 reaches this switch and gives "nd", while 112 has already returned "th" above.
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
    if (output.text)
        output.text->SetText(output.prefix + place + "<size=60%>" + GetSuffix(place) + "</size>" +
                             output.suffix);
}

void UIDisplayProgressPercent::Awake() {
    if (output.fill) parentRect_ = output.fill->ParentRect();
}

void UIDisplayProgressPercent::OnRefresh(float value) {
    if (!output.fill) return;
    // The value passes through two ranges in turn. With inputRange 0 to 0.5 and fillRange 0.1 to
    // 1, a value of 0.5 becomes 0.25 and then a share of 0.325.
    const float input = Engine::Mathf::Lerp(output.inputRange.x, output.inputRange.y, value);
    const float share = Engine::Mathf::Lerp(output.fillRange.x, output.fillRange.y, input);
    // With no cached parent the width is 0, which collapses the bar's horizontal size delta to 0.
    const float width = parentRect_ ? parentRect_->GetRect().width : 0.f;
    output.fill->SetSizeDelta({share * width, output.fill->SizeDelta().y});
}

void UIDisplaySpeedometer::OnRefresh(float value) {
    if (output.fill)
        output.fill->SetFillAmount(Engine::Mathf::Lerp(output.fillRange.x, output.fillRange.y, value));
    // With the default angleRange, 0 gives 90 degrees, 0.5 gives 0 and 1 gives -90.
    if (output.arrow)
        output.arrow->GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(
            0.f, 0.f, Engine::Mathf::Lerp(output.angleRange.x, output.angleRange.y, value)));
}

} // namespace Tarvio::UI
