// The settings' language switch: a round button that shows the current language's short name
// ("EN", "ES") and on each click moves to the next language that has a string table, saving the
// choice. A saved choice wins over the system's locale at the next start (`ApplySavedChoice`,
// run once the saved data can be read).
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/UI/Buttons/Button.h"

#include <string>
#include <vector>

namespace Tarvio::UI::Buttons {

class LanguageButton : public Engine::Component {
public:
    static constexpr const char* SaveKey = "Language";

    struct Wiring {
        Button* button = nullptr;
    };
    Wiring wiring;

    void Awake() override;

    void OnButtonPressed();

    // The next language after `current` among `languages`, round the end.
    static std::string Next(const std::vector<std::string>& languages, const std::string& current);
    // The saved choice if there is one, else the system's language.
    static void ApplySavedChoice();
};

} // namespace Tarvio::UI::Buttons
