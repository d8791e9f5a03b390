// The pre-game screen's words for the control: for the mouse or a finger it says to hold and
// tap; once the player uses a game pad it names the pad's button ("HOLD A TO ...", "PRESS A TO
// START"), once they use the keyboard its hold key and Enter ("HOLD UP / W TO ...", "PRESS ENTER
// TO START"), and it goes back when they touch the mouse or the screen again.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Input/Input.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Tarvio::UI {

class ControlHints : public Engine::Component {
public:
    struct Wiring {
        Engine::UI::Text* hint = nullptr;
        Engine::UI::Text* call = nullptr;
    };
    Wiring wiring;

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

    // Shows on `hint` and `call` the hint and the call to start for a pad whose hold button is
    // `button`, or for the pointer when `button` is empty, in the player's language.
    static void Show(Engine::UI::Text* hint, Engine::UI::Text* call, const std::string& button);

private:
    void Refresh();

    std::string shownButton_ = "-";
};

} // namespace Tarvio::UI
