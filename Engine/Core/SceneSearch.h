// Finds a component anywhere in the loaded scenes, for code that watches the game from outside
// (the autopilot, the game-wide tests) rather than being wired to what it reads.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"

namespace Engine {

// The first active T under a root of a loaded scene, scenes in load order; null when none is.
template <class T> T* FindInScenes() {
    for (int i = 0; i < SceneManager::SceneCount(); ++i) {
        Scene* scene = SceneManager::GetSceneAt(i);
        if (!scene || !scene->IsLoaded()) continue;
        for (auto* root : scene->GetRootGameObjects())
            if (auto* found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

} // namespace Engine
