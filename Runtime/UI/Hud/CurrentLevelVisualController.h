// The level number label: "LEVEL " and the number, in the player's language.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Text.h"

namespace Tarvio::UI {

class CurrentLevelVisualController : public Engine::Component {
public:
    void Show(int level);

    struct Wiring {
        Engine::UI::Text* levelText = nullptr;
    };
    Wiring wiring;
};

} // namespace Tarvio::UI
