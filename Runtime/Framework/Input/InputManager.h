// The framework's key-and-touch input service: handlers for a key going down, coming up or
// being held, checked once per frame by its behaviour under the managers holder, and the state
// of the current touch (where it started, and its drag as two axes). The touch is forgotten
// whenever a scene unloads. The game's own car control reads the engine's input directly.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/Vector2.h"

#include <array>

namespace Engine {
class Scene;
}

namespace Corvex::Scripts::Systems {

enum class KeyEventType { Down = 0, Up = 1, Hold = 2, Count = 3 };

class InputManager {
public:
    static void Initialize();

    static void RegisterKeyListener(KeyEventType type, Engine::Key key,
                                    const Engine::Delegate<void()>& handler);
    static void UnregisterKeyListener(KeyEventType type, Engine::Key key,
                                      const Engine::Delegate<void()>& handler);

    static bool IsTouching() { return isTouching_; }
    static Engine::Vector2 TouchStart() { return touchStart_; }
    // The drag since the touch began, each axis -1..1 over the shorter side of the screen.
    static Engine::Vector2 Axes() { return axes_; }

    // One frame's check: key handlers, then the touch.
    static void Check();
    static void ClearTouch();

    // No listeners, no touch, no behaviour (tests).
    static void Reset();

private:
    static void OnSceneUnloaded(Engine::Scene*) { ClearTouch(); }

    static constexpr size_t KeyCount = static_cast<size_t>(Engine::Key::Count);
    using KeyHandlers = std::array<Engine::Event<>, KeyCount>;
    static inline std::array<KeyHandlers, static_cast<size_t>(KeyEventType::Count)> keySubscribers;
    static inline std::array<bool, KeyCount> keysHeldLastFrame_{};
    static inline bool isTouching_ = false;
    static inline Engine::Vector2 touchStart_{};
    static inline Engine::Vector2 axes_{};
};

class InputManagerBehaviour : public Engine::Component {
public:
    void Update() override { InputManager::Check(); }
};

} // namespace Corvex::Scripts::Systems
