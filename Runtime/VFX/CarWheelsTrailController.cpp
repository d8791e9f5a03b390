/*
 * Moves trails between two lists: those attached to the wheels and those left on the road.
 * Starting a drift rebuilds the attached set; ending it detaches each trail and starts a routine
 * that later destroys it. The handles are weak, so each use first checks that the trail still
 * exists. Initialize supplies the wheels and prepares a first set, inactive unless the trails are
 * already on.
 */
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
    wheels_ = wheelsController ? wheelsController->Wheels() : std::vector<Engine::GameObject*>{};
    wheelsTrails_.clear();
    wheelsTrails_.reserve(wheels_.size());
    GenerateTrails();
}

void CarWheelsTrailController::GenerateTrails() {
    // Hidden trails still on the wheels are replaced, not left behind as stray objects.
    for (auto& weak : wheelsTrails_)
        if (auto* trail = weak.Get()) Engine::Object::Destroy(trail->GetGameObject());
    wheelsTrails_.clear();
    for (auto* wheel : wheels_) {
        if (!wheel) continue;
        auto* wheelTransform = wheel->GetTransform();
        // Lowered from the wheel's centre towards the ground: a wheel at height 0.35 gets its
        // trail at 0.15.
        Engine::Vector3 at = wheelTransform->Position() + Engine::Vector3::Up() * SpawnVerticalOffset;
        auto* instance =
            wiring.wheelTrailPrefab.Instantiate(at, Engine::Quaternion::Identity(), wheelTransform);
        if (!instance) continue;
        auto* trail = instance->GetComponentInChildren<TrailRenderer>(true);
        if (!trail) {
            Engine::Log::Warning(
                "Wheel trail template \"" + wiring.wheelTrailPrefab.name + "\" has no trail renderer", this);
            // Without a renderer the object would never enter the list, and nothing here could
            // remove it later.
            Engine::Object::Destroy(instance);
            continue;
        }
        wheelsTrails_.emplace_back(trail);
    }
    SetTrailsData();
}

void CarWheelsTrailController::SetTrailsData() {
    for (auto& weak : wheelsTrails_) {
        if (auto* trail = weak.Get()) {
            trail->time = wiring.followTime;
            trail->widthMultiplier = wiring.trailWidth;
            trail->GetMaterial().color = trailColor;
        }
    }
    // Switched on or off only after every trail has its lifetime, width and colour, so none
    // becomes active with the template's values.
    for (auto& weak : wheelsTrails_)
        if (auto* trail = weak.Get()) trail->GetGameObject()->SetActive(isActiveTrails_);
}

void CarWheelsTrailController::ChangeTrailsState(bool isActiveNow) {
    // A repeated state is ignored; otherwise each repeated "on" would destroy the trails being
    // drawn and start new ones.
    if (!CheckNeedToChangeVisualState(isActiveNow)) return;
    isActiveTrails_ = isActiveNow;
    if (isActiveTrails_) {
        GenerateTrails();
        return;
    }
    while (!wheelsTrails_.empty()) {
        // Copied before the pop, which destroys the element in the list.
        Weak<TrailRenderer> weak = wheelsTrails_.back();
        wheelsTrails_.pop_back();
        auto* trail = weak.Get();
        if (!trail) continue;
        // Left on the road where it lies; it fades by its own point lifetime.
        trail->GetTransform()->SetParent(nullptr, true);
        wheelsTrailsOnTheRoad_.push_back(weak);
        StartRoutine(ClearWheelTrailRoutine(weak));
    }
}

Engine::Routine CarWheelsTrailController::ClearWheelTrailRoutine(Weak<TrailRenderer> trail) {
    // The same time as the trail's point lifetime, so even the points laid just before the drift
    // ended have faded. The handle is a parameter by value and so survives the wait.
    co_await Engine::WaitSeconds{wiring.followTime};
    auto it = std::find(wheelsTrailsOnTheRoad_.begin(), wheelsTrailsOnTheRoad_.end(), trail);
    // ClearAllTrails may have emptied the list during the wait, in which case there is nothing to
    // erase.
    if (it != wheelsTrailsOnTheRoad_.end()) wheelsTrailsOnTheRoad_.erase(it);
    if (auto* t = trail.Get()) Engine::Object::Destroy(t->GetGameObject());
}

void CarWheelsTrailController::ClearAllTrails() {
    for (auto& weak : wheelsTrailsOnTheRoad_)
        if (auto* trail = weak.Get()) Engine::Object::Destroy(trail->GetGameObject());
    for (auto& weak : wheelsTrails_)
        if (auto* trail = weak.Get()) Engine::Object::Destroy(trail->GetGameObject());
    wheelsTrailsOnTheRoad_.clear();
    wheelsTrails_.clear();
    // Marks the trails as off, so the next drift counts as a change and builds new ones from the
    // wheels, which are kept.
    isActiveTrails_ = false;
}

} // namespace Tarvio::VFX
