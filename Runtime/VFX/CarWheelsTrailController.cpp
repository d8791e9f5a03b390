#include "Runtime/VFX/CarWheelsTrailController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/TrailRenderer.h"
#include "Runtime/VFX/WheelsController.h"

#include <algorithm>

namespace Tarvio::VFX {

using Engine::TrailRenderer;
using Engine::Weak;

void CarWheelsTrailController::Initialize(WheelsController* wheelsController) {
    wheels = wheelsController ? wheelsController->Wheels() : std::vector<Engine::GameObject*>{};
    wheelsTrails.clear();
    wheelsTrails.reserve(wheels.size());
    GenerateTrails();
}

void CarWheelsTrailController::GenerateTrails() {
    // Hidden trails still on the wheels are replaced, not left behind as stray objects.
    for (auto& weak : wheelsTrails)
        if (auto* trail = weak.Get()) Engine::Object::Destroy(trail->GetGameObject());
    wheelsTrails.clear();
    for (auto* wheel : wheels) {
        if (!wheel) continue;
        auto* wheelTransform = wheel->GetTransform();
        Engine::Vector3 at = wheelTransform->Position() + Engine::Vector3::Up() * SpawnVerticalOffset;
        auto* instance = wheelTrailPrefab.Instantiate(at, Engine::Quaternion::Identity(), wheelTransform);
        if (!instance) continue;
        auto* trail = instance->GetComponentInChildren<TrailRenderer>(true);
        if (!trail) {
            Engine::Log::Warning(
                "Wheel trail template \"" + wheelTrailPrefab.name + "\" has no trail renderer", this);
            Engine::Object::Destroy(instance);
            continue;
        }
        wheelsTrails.emplace_back(trail);
    }
    SetTrailsData();
}

void CarWheelsTrailController::SetTrailsData() {
    for (auto& weak : wheelsTrails) {
        if (auto* trail = weak.Get()) {
            trail->time = followTime;
            trail->widthMultiplier = trailWidth;
            trail->GetMaterial().color = trailColor;
        }
    }
    for (auto& weak : wheelsTrails)
        if (auto* trail = weak.Get()) trail->GetGameObject()->SetActive(isActiveTrails);
}

void CarWheelsTrailController::ChangeTrailsState(bool isActiveNow) {
    if (!CheckNeedToChangeVisualState(isActiveNow)) return;
    isActiveTrails = isActiveNow;
    if (isActiveTrails) {
        GenerateTrails();
        return;
    }
    while (!wheelsTrails.empty()) {
        Weak<TrailRenderer> weak = wheelsTrails.back();
        wheelsTrails.pop_back();
        auto* trail = weak.Get();
        if (!trail) continue;
        // Left on the road where it lies; it fades by its own point lifetime.
        trail->GetTransform()->SetParent(nullptr, true);
        wheelsTrailsOnTheRoad.push_back(weak);
        StartRoutine(ClearWheelTrailRoutine(weak));
    }
}

Engine::Routine CarWheelsTrailController::ClearWheelTrailRoutine(Weak<TrailRenderer> trail) {
    co_await Engine::WaitSeconds{followTime};
    auto it = std::find(wheelsTrailsOnTheRoad.begin(), wheelsTrailsOnTheRoad.end(), trail);
    if (it != wheelsTrailsOnTheRoad.end()) wheelsTrailsOnTheRoad.erase(it);
    if (auto* t = trail.Get()) Engine::Object::Destroy(t->GetGameObject());
}

void CarWheelsTrailController::ClearAllTrails() {
    for (auto& weak : wheelsTrailsOnTheRoad)
        if (auto* trail = weak.Get()) Engine::Object::Destroy(trail->GetGameObject());
    for (auto& weak : wheelsTrails)
        if (auto* trail = weak.Get()) Engine::Object::Destroy(trail->GetGameObject());
    wheelsTrailsOnTheRoad.clear();
    wheelsTrails.clear();
    isActiveTrails = false;
}

} // namespace Tarvio::VFX
