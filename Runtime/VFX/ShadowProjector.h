// A blob shadow: every vertex of its mesh is dropped by a ray onto whatever lies below within
// reach and fades with the drop height; vertices over nothing vanish. The mesh's own vertex
// colours (a soft rim) are kept and scaled by the fade.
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

    // Authored.
    float _rayDistance = 5.f;
    float _shadowOffset = 0.1f;
    Engine::AnimationCurve _fade = Engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);
    uint32_t _mask = Engine::Physics::kAllLayers;
    Engine::MeshRenderer* _meshFilter = nullptr;

private:
    size_t _count = 0;
    Engine::Mesh* _mesh = nullptr;
    Engine::Transform* _transform = nullptr;
    std::vector<Engine::Vector3> _originalVertices;
    std::vector<Engine::Color> _colors;
    // The mesh's own vertex alpha (its soft rim), scaled by the fade.
    std::vector<float> _baseAlpha;
};

} // namespace Tarvio::VFX
