// A button that switches a saved on/off setting: it shows the sprite of its state and flips the
// state on each click. Subclasses say which setting it is; a newly created one only shows the
// saved value and saves nothing.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Image.h"
#include "Runtime/UI/Buttons/Button.h"

#include <map>
#include <memory>

namespace Tarvio::UI::Buttons {

class DualStateButton : public Engine::Component {
public:
    void Awake() override;

    // Shows `isActiveNow`; subclasses also store the setting.
    virtual void SetActivationState(bool isActiveNow);
    // Sets the state only when it differs from the current one.
    void ChangeActivationState(bool isActiveNow);
    void OnButtonPressed() { ChangeActivationState(!activationState_); }
    bool ActivationState() const { return activationState_; }

    struct Wiring {
        Button* button = nullptr;
        Engine::UI::Image* buttonImage = nullptr;
        std::map<bool, std::shared_ptr<const Engine::UI::Sprite>> statesSprites;
    };
    Wiring wiring;

protected:
    // The saved value shown when the button is created.
    virtual bool SavedState() const = 0;

private:
    bool activationState_ = false;
};

} // namespace Tarvio::UI::Buttons
