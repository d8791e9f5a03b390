// A blob shadow: every vertex of its mesh is dropped by a ray onto whatever lies below within
// reach and fades with the drop height; vertices over nothing vanish. The mesh's own vertex
// colours (a soft rim) are kept and scaled by the fade. Nothing is dropped while frames are not
// drawn (Engine::DrawnFrames); a vertex over nothing keeps the place it last found.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Tween/AnimationCurve.h"

#include <vector>

namespace Engine {
class Mesh;
class MeshRenderer;
} // namespace Engine

namespace Tarvio::VFX {

class ShadowProjector : public Engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

    struct Wiring {
        float rayDistance = 5.f;
        float shadowOffset = 0.1f;
        Engine::AnimationCurve fade = Engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);
        uint32_t mask = Engine::Physics::AllLayers;
        Engine::Optional<Engine::MeshRenderer*> meshFilter = nullptr;
    };
    Wiring wiring;

private:
    size_t count_ = 0;
    Engine::Mesh* mesh_ = nullptr;
    Engine::Transform* transform_ = nullptr;
    std::vector<Engine::Vector3> originalVertices_;
    std::vector<Engine::Color> colors_;
    // The mesh's own vertex alpha (its soft rim), scaled by the fade.
    std::vector<float> baseAlpha_;
    // One ray a vertex, cast together each frame.
    std::vector<Engine::RayCast> casts_;
};

} // namespace Tarvio::VFX
