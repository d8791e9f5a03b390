// What a player sees of a headless race, frame by frame: the game state, the player's car on
// screen, the rectangles the race HUD covers and the predicted line's colour.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneSearch.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/Architecture/StateMachine/StateSO.h"

#include <optional>
#include <string>
#include <vector>

namespace Testing {

using Engine::FindInScenes;

inline Engine::GameObject* FindObject(const std::string& name) {
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        Engine::Scene* scene = Engine::SceneManager::GetSceneAt(i);
        if (!scene || !scene->IsLoaded()) continue;
        for (auto* root : scene->GetRootGameObjects()) {
            std::vector<Engine::GameObject*> open{root};
            while (!open.empty()) {
                Engine::GameObject* at = open.back();
                open.pop_back();
                if (at->Name() == name) return at;
                for (int c = 0; c < at->ChildCount(); ++c)
                    open.push_back(at->ChildAt(c));
            }
        }
    }
    return nullptr;
}

// "PreGame", "Gameplay", "Win", "GameOver", or "" before the game flow runs.
inline std::string CurrentStateName() {
    auto* state = SOArchitecture::StateMachine::StateMachineRunner::GetCurrentState();
    if (!state) return "";
    const std::string& name = state->Name();
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The screen rectangles (pixels from the bottom-left) of everything the shown race HUD draws.
inline std::vector<Engine::UI::Rect> HudBounds() {
    std::vector<Engine::UI::Rect> bounds;
    Engine::GameObject* hud = FindObject("Gameplay HUD View");
    if (!hud || !hud->ActiveInHierarchy()) return bounds;
    for (auto* graphic : hud->GetComponentsInChildren<Engine::UI::Graphic>()) {
        if (!graphic->Enabled() || graphic->GetColor().a <= 0.01f) continue;
        // The full-screen tap catcher draws nothing.
        if (auto* rect = graphic->GetComponent<Engine::UI::RectTransform>()) {
            const Engine::UI::Rect r = rect->ScreenBounds();
            if (r.width < Engine::Screen::Width() * 0.95f || r.height < Engine::Screen::Height() * 0.95f)
                bounds.push_back(r);
        }
    }
    return bounds;
}

// A disc on screen around the car's body.
struct ScreenDisc {
    Engine::Vector2 centre;
    float radius = 0.f;
};

// Where `body` (a car about `halfLength` long each way from its centre) appears on the main
// camera's screen; none when behind the camera or no camera exists.
inline std::optional<ScreenDisc> ProjectBody(const Engine::Transform& body, float halfLength) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    const int w = Engine::Screen::Width();
    const int h = Engine::Screen::Height();
    const Engine::Vector3 at = camera->WorldToScreenPoint(body.Position(), w, h);
    if (at.z <= 0.f) return std::nullopt;
    const Engine::Vector3 side =
        camera->WorldToScreenPoint(body.Position() + camera->GetTransform()->Right() * halfLength, w, h);
    return ScreenDisc{{at.x, at.y}, Engine::Vector2::Distance({at.x, at.y}, {side.x, side.y})};
}

inline bool Overlaps(const ScreenDisc& disc, const Engine::UI::Rect& rect) {
    const float x = std::clamp(disc.centre.x, rect.x, rect.x + rect.width);
    const float y = std::clamp(disc.centre.y, rect.y, rect.y + rect.height);
    return Engine::Vector2::Distance(disc.centre, {x, y}) < disc.radius;
}

} // namespace Testing
