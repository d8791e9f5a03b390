// A button's look by state on the image of its own object: a colour each (ButtonColorAnimation)
// or a sprite each (ButtonSpriteAnimation) for normal, pressed, selected and disabled. Without
// an image it warns and switches itself off.
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/UI/Image.h"
#include "Runtime/UI/Buttons/ButtonAnimation.h"

#include <memory>

namespace Tarvio::UI::Buttons {

class ButtonColorAnimation : public ButtonAnimation {
public:
    void OnEnable() override;
    void OnStateChanged(ButtonState state) override;

    struct States {
        Engine::Color normal = Engine::Color::White();
        Engine::Color pressed{0.71f, 0.71f, 0.71f, 1.f};
        Engine::Color selected = Engine::Color::White();
        Engine::Color disabled{0.36f, 0.36f, 0.36f, 1.f};
    };
    States states;

private:
    Engine::UI::Image* image_ = nullptr;
};

class ButtonSpriteAnimation : public ButtonAnimation {
public:
    using SpritePtr = std::shared_ptr<const Engine::UI::Sprite>;

    void OnEnable() override;
    void OnStateChanged(ButtonState state) override;
    // All four states take the image's current sprite (a starting point to change from).
    void FillFromImage();

    struct States {
        SpritePtr normal, pressed, selected, disabled;
    };
    States states;

private:
    Engine::UI::Image* image_ = nullptr;
};

} // namespace Tarvio::UI::Buttons
