// The result screens' car unlock card: the picture of the car being earned filling up with the
// level's drift points, its name and percentage, and at 100 % the two choices that replace the
// screen's own button: "GET" (a rewarded advertisement) and "LOSE IT".
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"

#include <vector>

namespace Tarvio::Collection {
class SendAddCarCustomizationChecker;
}

namespace Scenes {

struct UnlockCardPlacement {
    Engine::UI::RectTransform* screen = nullptr; // the view's rectangle
    Engine::Vector2 cardPosition;                // the card's centre from the screen's centre
    Engine::Vector2 choicesPosition;             // where the two choices stand (the screen button's place)
    std::vector<Engine::GameObject*> ordinaryElements; // hidden while the choices are offered
    const char* exitWinChannel = nullptr;              // exactly one of the two is set
    const char* exitGameOverChannel = nullptr;
};

// Builds the card and its choices; the screen's Next or Retry reports through the checker it returns.
Tarvio::Collection::SendAddCarCustomizationChecker* BuildUnlockCard(const UnlockCardPlacement& placement);

} // namespace Scenes
