// The stopwatch overlay's label: a canvas above the game's screens with the time in the top
// centre, bold, with a shadow to read over the road.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/UI/Canvas.h"
#include "Runtime/Framework/Timer/TimerManager.h"
#include "Scenes/SceneBuilders.h"
#include "Scenes/UI/UiKit.h"

namespace Scenes {

void RegisterTimerTemplate() {
    Engine::Templates::Register("Timer System/Timer", [](Engine::GameObject& root) {
        auto* rect = root.AddComponent<Engine::UI::RectTransform>();
        auto* canvas = root.AddComponent<Engine::UI::Canvas>();
        canvas->SetSortingOrder(900);
        Engine::UI::RectTransform* labelRect =
            UiKit::Place(rect, "Time", {0.5f, 1.f}, {360.f, 60.f}, {0.f, -8.f});
        auto* timer = root.AddComponent<Corvex::Scripts::Systems::TimerSystem::Timer>();
        timer->wiring.timerText = UiKit::Label(labelRect, "00:00:00", 40.f, Engine::Color::White());
    });
}

} // namespace Scenes
