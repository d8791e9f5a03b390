/*
 * Start and each change of the chosen car lead to SpawnCars, which draws a road path, builds the
 * car through SpawnCar and announces it. The car is held weakly, so it reads as absent once
 * something else destroys it. A change of car removes the old one first and draws the path again,
 * so the new car may start on another road.
 */
#include "Runtime/Cars/CarSpawner.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/Cars/CarParts.h"
#include "Runtime/Cars/Channels/CarChannelSO.h"
#include "Runtime/Cars/Control/CarController.h"
#include "Runtime/Collection/Customization/CarCustomizationCell.h"
#include "Runtime/Collection/Customization/PlayerCarCustomizationController.h"
#include "Runtime/Levels/Level.h"
#include "Runtime/Levels/LevelPathDataCell.h"
#include "Runtime/Levels/Path.h"
#include "Runtime/Levels/RaceLinePath.h"

namespace Tarvio::Cars {

void CarSpawner::Awake() {
    ListenWhileAlive(wiring.playerCarIdChanged, &CarSpawner::OnPlayerCarIdChanged);
}

void CarSpawner::Start() {
    SpawnCars();
}

void CarSpawner::OnPlayerCarIdChanged() {
    RemovePlayerCar();
    SpawnCars();
}

// The parts and controller hang under the car object, so they go with it. The reset makes the car
// read as absent even if the next spawn gives up early.
void CarSpawner::RemovePlayerCar() {
    if (Car* car = spawnedPlayerCar_.Get()) Engine::Object::Destroy(car->GetGameObject());
    spawnedPlayerCar_.Reset();
}

void CarSpawner::SpawnCars() {
    Levels::Level* level = Levels::Level::Data().Level();
    if (!level) {
        Engine::Log::Warning("Level not initialized!", this);
        return;
    }
    const auto& paths = level->Paths();
    if (paths.empty()) {
        Engine::Log::Warning("Not paths in the current level!", this);
        return;
    }
    // The empty check above has to come first, as this needs at least one path: three paths give
    // index 0, 1 or 2.
    Levels::Path* path = paths[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(paths.size())))];
    const Levels::LevelPathDataCell pathCell(path, level->RacePath());
    Car* car = SpawnCar(wiring.controller, wiring.car, CurrentCarParts(), wiring.stats, pathCell);
    spawnedPlayerCar_ = car;
    // Raised only after SpawnCar has initialized the car, so listeners get one already placed on
    // its path.
    if (car && wiring.playerSpawned) wiring.playerSpawned->Raise(CarSpawnInformation(car, path));
}

// Both lookups must be set before either is called. An id without a cell also falls back to the
// default parts.
Engine::ObjectTemplate CarSpawner::CurrentCarParts() const {
    using Collection::PlayerCarCustomizationController;
    if (!PlayerCarCustomizationController::GetCurrentCarCustomizationInformation ||
        !PlayerCarCustomizationController::GetCustomizationCellById)
        return wiring.defaultCarParts;
    const int id = PlayerCarCustomizationController::GetCurrentCarCustomizationInformation().CurrentCarId();
    const Collection::CarCustomizationCell* cell =
        PlayerCarCustomizationController::GetCustomizationCellById(id);
    return cell ? cell->CarPartsPrefab() : wiring.defaultCarParts;
}

// A missing car or missing stats ends the spawn and destroys the half-built object. Missing parts
// or a missing controller do not: the car is still set up and returned.
Car* CarSpawner::SpawnCar(const Engine::ObjectTemplate& controllerPrefab,
                          const Engine::ObjectTemplate& carPrefab, const Engine::ObjectTemplate& partsPrefab,
                          CarStatsSO* stats, const Levels::LevelPathDataCell& pathCell) {
    Engine::GameObject* carObject = carPrefab.Instantiate(GetTransform());
    Car* car = carObject ? carObject->GetComponent<Car>() : nullptr;
    if (!car || !stats) {
        Engine::Log::Error("Car template \"" + carPrefab.name + "\" has no Car, or the spawner has no stats",
                           this);
        if (carObject) Engine::Object::Destroy(carObject);
        return nullptr;
    }
    Engine::GameObject* partsObject = partsPrefab.Instantiate(carObject->GetTransform());
    CarParts* parts = partsObject ? partsObject->GetComponent<CarParts>() : nullptr;
    if (partsPrefab && !parts)
        Engine::Log::Error("Car parts template \"" + partsPrefab.name + "\" has no CarParts", this);
    Engine::GameObject* controllerObject = controllerPrefab.Instantiate(carObject->GetTransform());
    CarController* controller = controllerObject ? controllerObject->GetComponent<CarController>() : nullptr;
    // The car gets its path before the controller gets the car, so a controller never drives one
    // that has no road yet.
    car->Initialize(stats, parts, pathCell.SelectedPath(), pathCell.AttachedPathToFollow());
    if (controller) controller->Initialize(car);
    return car;
}

} // namespace Tarvio::Cars
