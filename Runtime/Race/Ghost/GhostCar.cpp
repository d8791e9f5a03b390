/*
 * Replays a stored run on a copy of the player's car. The spawn event builds the copy; LateUpdate
 * loads the run once, samples it at the race clock and moves this object, which carries the copied
 * meshes as its children. One visibility flag is kept apart from the shape, so it survives a
 * rebuild.
 */
#include "Runtime/Race/Ghost/GhostCar.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/MeshRenderer.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/Cars/Channels/CarChannelSO.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/Race/Ghost/GhostStore.h"
#include "Runtime/Race/Timing/TimerManager.h"
#include "Runtime/VFX/WheelsController.h"

#include <algorithm>

namespace Tarvio::Race::Ghost {

namespace {
// How long the ghost waits on the finish line before it fades from the race.
constexpr float LingerAfterRun = 0.5f;
} // namespace

void GhostCar::Awake() {
    ListenWhileAlive(wiring.playerSpawned, &GhostCar::OnPlayerSpawned);
}

void GhostCar::OnPlayerSpawned(Cars::CarSpawnInformation information) {
    if (const Cars::Car* car = information.GetCar()) BuildShape(*car->GetGameObject());
}

// A copy of what the player's car draws (body and wheels), without its effects and sounds.
void GhostCar::BuildShape(const Engine::GameObject& car) {
    // A repeated spawn replaces the shape. The wheel list is cleared with it, because its pointers
    // lead into the shape being destroyed.
    if (Engine::GameObject* old = shape_.Get()) Engine::Object::Destroy(old);
    frontWheels_.clear();
    Engine::GameObject* shape = Engine::GameObject::Create("Ghost Shape", GetTransform());
    shape_ = shape;
    std::vector<Engine::GameObject*> wheels, front;
    if (auto* controller = car.GetComponentInChildren<VFX::WheelsController>()) {
        for (auto& [type, wheel] : controller->wiring.wheels) {
            if (!wheel) continue;
            wheels.push_back(wheel);
            if (type == VFX::CarWheelType::ForwardLeft || type == VFX::CarWheelType::ForwardRight)
                front.push_back(wheel);
        }
    }
    const Engine::Transform* carTransform = car.GetTransform();
    for (auto* renderer : car.GetComponentsInChildren<Engine::MeshRenderer>()) {
        Engine::GameObject* source = renderer->GetGameObject();
        const bool isWheel = std::find(wheels.begin(), wheels.end(), source) != wheels.end();
        // The body is recognised by its object name alone, so renaming that object would leave the
        // ghost with wheels only.
        if (source->Name() != "Body Mesh" && !isWheel) continue;
        auto* copy = Engine::GameObject::Create(source->Name(), shape->GetTransform());
        // Placed as on the car, relative to the car's own placement.
        const Engine::Quaternion toCar = Engine::Quaternion::Inverse(carTransform->Rotation());
        // The offset is turned into the car's own axes: a part 2 units ahead of the car ends up 2
        // units ahead of the shape, whichever way the car faced at spawn.
        copy->GetTransform()->SetLocalPosition(
            toCar * (source->GetTransform()->Position() - carTransform->Position()));
        // Wheels keep the default rotation, so the turn they had at spawn is not frozen into the
        // copy. LateUpdate gives the front ones their steer.
        if (!isWheel) copy->GetTransform()->SetLocalRotation(toCar * source->GetTransform()->Rotation());
        copy->AddComponent<Engine::MeshRenderer>(renderer->GetMesh(), wiring.material);
        if (std::find(front.begin(), front.end(), source) != front.end())
            frontWheels_.push_back(copy->GetTransform());
    }
    // Show returns early when the flag does not change, so a new shape has to take the current
    // state here.
    shape->SetActive(shown_);
}

void GhostCar::Show(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    if (Engine::GameObject* shape = shape_.Get()) shape->SetActive(shown);
}

void GhostCar::LateUpdate() {
    if (!wiring.timer->Initialized()) return Show(false);
    if (!loaded_) {
        // Read once the race starts: the level index is the race's, and a run stored by the
        // last race is on disk by then.
        loaded_ = true;
        // The flag is already set by now, so a missing or unreadable file is tried once and not on
        // every frame.
        if (auto store = GhostStore::ForMainSave())
            if (auto contents = store->Load(GameFlow::GameDataManager::CurrentRaceLevelIndex()))
                run_ = std::move(contents->run);
    }
    const float time = wiring.timer->TimeSinceLevelStart();
    // The run is tested before Duration reads it. A run of 60 s holds its last placement until
    // 60.5 s and is then hidden.
    if (!run_ || run_->Empty() || !GameFlow::GameDataManager::IsActiveGhost() ||
        time > run_->Duration() + LingerAfterRun)
        return Show(false);
    const GhostSample sample = run_->At(time);
    GetTransform()->SetPositionAndRotation(sample.position, sample.rotation);
    for (Engine::Transform* wheel : frontWheels_)
        wheel->SetLocalRotation(Engine::Quaternion::AngleAxis(sample.steer, Engine::Vector3::Up()));
    Show(true);
}

} // namespace Tarvio::Race::Ghost
