// Tyre marks: while the body stands at a drift angle each wheel draws a trail; when the drift
// ends the trails are left on the road and removed once their points have aged out.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Weak.h"
#include "Engine/Math/Color.h"

#include <vector>

namespace Engine {
class GameObject;
class TrailRenderer;
} // namespace Engine

namespace Tarvio::VFX {

class WheelsController;

class CarWheelsTrailController : public Engine::Component {
public:
    static constexpr float SpawnVerticalOffset = -0.2f;

    void Initialize(WheelsController* wheelsController);
    void ChangeTrailsState(bool isActiveNow);
    void ClearAllTrails();
    void GenerateTrails();
    void SetTrailsData();
    // True when `isActiveNow` differs from the current state.
    bool CheckNeedToChangeVisualState(bool isActiveNow) const { return isActiveNow != isActiveTrails_; }

    bool IsActiveTrails() const { return isActiveTrails_; }
    size_t AttachedTrailCount() const { return wheelsTrails_.size(); }
    size_t TrailsOnTheRoadCount() const { return wheelsTrailsOnTheRoad_.size(); }

    void OnDestroy() override { ClearAllTrails(); }

    struct Wiring {
        Engine::ObjectTemplate wheelTrailPrefab;
        float followTime = 1.f;
        float trailWidth = 1.f;
    };
    Wiring wiring;
    Engine::Color trailColor = Engine::Color::Black();

private:
    Engine::Routine ClearWheelTrailRoutine(Engine::Weak<Engine::TrailRenderer> trail);

    bool isActiveTrails_ = false;
    std::vector<Engine::GameObject*> wheels_;
    std::vector<Engine::Weak<Engine::TrailRenderer>> wheelsTrails_;
    std::vector<Engine::Weak<Engine::TrailRenderer>> wheelsTrailsOnTheRoad_;
};

} // namespace Tarvio::VFX
