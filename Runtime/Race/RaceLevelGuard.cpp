/*
 * Listens for scene unloads and deactivates the player's car when no level is left.
 */
#include "Runtime/Race/RaceLevelGuard.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/Cars/CarSpawner.h"
#include "Runtime/Levels/Level.h"

namespace Tarvio::Race {

void RaceLevelGuard::Awake() {
    ListenWhileAlive(&Engine::SceneManager::SceneUnloaded, &RaceLevelGuard::OnSceneUnloaded);
}

void RaceLevelGuard::OnSceneUnloaded(Engine::Scene*) {
    // Other scenes unload too; while a level is still present the car keeps running.
    if (Levels::Level::Data().Level()) return;
    if (Cars::Car* car = wiring.spawner->SpawnedPlayerCar()) car->GetGameObject()->SetActive(false);
}

} // namespace Tarvio::Race
