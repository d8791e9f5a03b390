/*
 * Turns the engine's per-frame input into key events and a drag vector. The behaviour created by
 * Initialize calls Check on each update; Check invokes the handlers stored by event type and key,
 * then updates the touch state that the getters expose. All state is static, so it outlives
 * scenes, and the scene-unload hook clears the touch part.
 */
#include "Runtime/Framework/Input/InputManager.h"

#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/StateRegistry.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Runtime/Framework/Core/InvokeOnAppLaunch.h"

#include <algorithm>

namespace Corvex::Scripts::Systems {

void InputManager::Initialize() {
    // Drops handlers added before this point, so listeners must register after Initialize.
    for (auto& byKey : keySubscribers)
        for (auto& handlers : byKey)
            handlers.Clear();
    keysHeldLastFrame_.fill(false);
    ClearTouch();
    CorvexCore::InitializeManagerBehaviour<InputManagerBehaviour>();
    Engine::SceneManager::SceneUnloaded.Add(&OnSceneUnloaded);
}

void InputManager::RegisterKeyListener(KeyEventType type, Engine::Key key,
                                       const Engine::Delegate<void()>& handler) {
    // Type and key index the table unchecked; neither Count value may be passed.
    keySubscribers[static_cast<size_t>(type)][static_cast<size_t>(key)].Add(handler);
}

void InputManager::UnregisterKeyListener(KeyEventType type, Engine::Key key,
                                         const Engine::Delegate<void()>& handler) {
    keySubscribers[static_cast<size_t>(type)][static_cast<size_t>(key)].Remove(handler);
}

void InputManager::Check() {
    for (size_t k = 0; k < KeyCount; ++k) {
        const auto key = static_cast<Engine::Key>(k);
        const bool held = Engine::Input::GetKey(key);
        if (Engine::Input::GetKeyDown(key))
            keySubscribers[static_cast<size_t>(KeyEventType::Down)][k].Invoke();
        if (held) keySubscribers[static_cast<size_t>(KeyEventType::Hold)][k].Invoke();
        // Up is derived from the previous frame: held then, not held now. The stored flag must
        // therefore be overwritten only after this test.
        if (keysHeldLastFrame_[k] && !held) keySubscribers[static_cast<size_t>(KeyEventType::Up)][k].Invoke();
        keysHeldLastFrame_[k] = held;
    }

    const Engine::Vector2 at = Engine::Input::PointerPosition();
    // Handled before the drag below, so the frame of the press measures from its own start point
    // and gives zero axes.
    if (Engine::Input::PointerPressedThisFrame()) {
        isTouching_ = true;
        touchStart_ = at;
    }
    // If a scene unload cleared the touch, a pointer still held does not resume it; a new press is
    // needed.
    if (isTouching_ && Engine::Input::PointerHeld()) {
        // Both axes use the same divisor, so equal drags give equal values in either direction. On
        // a 1920 by 1080 screen a drag of 540 pixels gives 0.5, and 1200 is clamped to 1. The
        // minimum of 1 prevents a division by zero.
        const float side =
            static_cast<float>(std::max(1, std::min(Engine::Screen::Width(), Engine::Screen::Height())));
        axes_ = {std::clamp((at.x - touchStart_.x) / side, -1.f, 1.f),
                 std::clamp((at.y - touchStart_.y) / side, -1.f, 1.f)};
    } else {
        ClearTouch();
    }
}

void InputManager::ClearTouch() {
    isTouching_ = false;
    touchStart_ = {};
    axes_ = {};
}

void InputManager::Reset() {
    for (auto& byKey : keySubscribers)
        for (auto& handlers : byKey)
            handlers.Clear();
    keysHeldLastFrame_.fill(false);
    ClearTouch();
    // Pairs with the Add in Initialize.
    Engine::SceneManager::SceneUnloaded.Remove(&OnSceneUnloaded);
}

CORVEX_INVOKE_ON_APP_LAUNCH(InputManager, Initialize);

} // namespace Corvex::Scripts::Systems

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::GameFlow, 700,
                                           "Corvex::Scripts::Systems::InputManager",
                                           &Corvex::Scripts::Systems::InputManager::Reset};
} // namespace
