/*
 * Listens for scene unloads between Awake and OnDestroy, and switches off the spawned player car's
 * whole game object when no level is set any more.
 */
#include "Runtime/Race/RaceLevelGuard.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/Cars/CarSpawner.h"
#include "Runtime/Levels/Level.h"

namespace Tarvio::Race {

void RaceLevelGuard::Awake() {
    Engine::SceneManager::SceneUnloaded.Add({this, &RaceLevelGuard::OnSceneUnloaded});
}

void RaceLevelGuard::OnDestroy() {
    Engine::SceneManager::SceneUnloaded.Remove({this, &RaceLevelGuard::OnSceneUnloaded});
}

void RaceLevelGuard::OnSceneUnloaded(Engine::Scene*) {
    // An unload that leaves a level set keeps the car active.
    if (Levels::Level::Data().Level() || !wiring.spawner) return;
    if (Cars::Car* car = wiring.spawner->SpawnedPlayerCar()) car->GetGameObject()->SetActive(false);
}

} // namespace Tarvio::Race
