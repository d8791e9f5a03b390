#include "Runtime/VFX/ShadowProjector.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Render/MeshRenderer.h"

namespace Tarvio::VFX {

void ShadowProjector::Awake() {
    if (!_meshFilter) _meshFilter = GetComponent<Engine::MeshRenderer>();
    if (!_meshFilter || !_meshFilter->GetMesh()) return;
    _mesh = &_meshFilter->MeshInstance();
    _transform = _meshFilter->GetTransform();
    _count = _mesh->VertexCount();
    _originalVertices = _mesh->vertices;
    _colors.assign(_count, Engine::Color::Clear());
    _baseAlpha.assign(_count, 1.f);
    if (_mesh->colors.size() == _count) {
        for (size_t i = 0; i < _count; ++i) {
            _colors[i] = {_mesh->colors[i].r, _mesh->colors[i].g, _mesh->colors[i].b, 0.f};
            _baseAlpha[i] = _mesh->colors[i].a;
        }
    }
}

void ShadowProjector::LateUpdate() {
    if (!_mesh || _mesh->VertexCount() != _count) return;
    const Engine::Vector3 up = _transform->Up();
    const Engine::Vector3 down = -up;
    // One placement per frame instead of walking the parents for every vertex.
    const Engine::Matrix4x4 toWorld = _transform->LocalToWorldMatrix();
    const Engine::Matrix4x4 toLocal = toWorld.Inverse();
    std::vector<Engine::Vector3>& vertices = _mesh->vertices;
    for (size_t i = 0; i < _count; ++i) {
        Engine::RaycastHit hit;
        const Engine::Vector3 origin = toWorld.MultiplyPoint3x4(_originalVertices[i]);
        if (Engine::Physics::Raycast(origin, down, hit, _rayDistance, _mask)) {
            vertices[i] = toLocal.MultiplyPoint3x4(hit.point + up * _shadowOffset);
            _colors[i].a =
                _baseAlpha[i] * _fade.Evaluate(Engine::Mathf::Clamp01(hit.distance / _rayDistance));
        } else {
            _colors[i].a = 0.f;
        }
    }
    _mesh->colors = _colors;
    _mesh->MarkChanged();
}

} // namespace Tarvio::VFX
