/*
 * Two button looks that differ in what they set on the image. Each finds its image on enable, then
 * lets the base class subscribe, and picks the value for every state it is told through a shared
 * selector.
 */
#include "Runtime/UI/Buttons/ButtonImageAnimations.h"

#include "Engine/Core/Log.h"

namespace Tarvio::UI::Buttons {

namespace {
// The state's value; None and Normal share the normal one.
template <class T>
const T& ForState(ButtonState state, const T& normal, const T& pressed, const T& selected,
                  const T& disabled) {
    // The result refers to one of the arguments, so it must not be kept longer than they live.
    switch (state) {
    case ButtonState::Pressed:
        return pressed;
    case ButtonState::Selected:
        return selected;
    case ButtonState::Disabled:
        return disabled;
    case ButtonState::None:
    case ButtonState::Normal:
        break;
    }
    return normal;
}

// The image of the component's object, or null after warning and switching it off.
Engine::UI::Image* FindImage(Engine::Component* component) {
    auto* image = component->GetComponent<Engine::UI::Image>();
    if (!image) {
        Engine::Log::Warning("Image not found!", component);
        component->SetEnabled(false);
    }
    return image;
}
} // namespace

void ButtonColorAnimation::OnEnable() {
    image_ = FindImage(this);
    // The image must be found first, because the base class calls OnStateChanged at once. Without
    // an image the base is skipped and nothing is subscribed.
    if (image_) ButtonAnimation::OnEnable();
}

void ButtonColorAnimation::OnStateChanged(ButtonState state) {
    if (image_)
        image_->SetColor(ForState(state, states.normal, states.pressed, states.selected, states.disabled));
}

void ButtonSpriteAnimation::OnEnable() {
    image_ = FindImage(this);
    if (image_) ButtonAnimation::OnEnable();
}

void ButtonSpriteAnimation::OnStateChanged(ButtonState state) {
    if (image_)
        image_->SetSprite(ForState(state, states.normal, states.pressed, states.selected, states.disabled));
}

void ButtonSpriteAnimation::FillFromImage() {
    // The four states end up sharing one sprite; without an image they keep what they had.
    if (auto* image = GetComponent<Engine::UI::Image>())
        states.normal = states.pressed = states.selected = states.disabled = image->GetSprite();
}

} // namespace Tarvio::UI::Buttons
