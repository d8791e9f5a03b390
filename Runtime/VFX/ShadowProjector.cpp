#include "Runtime/VFX/ShadowProjector.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Render/DrawnFrames.h"
#include "Engine/Render/MeshRenderer.h"

namespace Tarvio::VFX {

void ShadowProjector::Awake() {
    if (!wiring.meshFilter) wiring.meshFilter = GetComponent<Engine::MeshRenderer>();
    if (!wiring.meshFilter || !wiring.meshFilter->GetMesh()) return;
    mesh_ = &wiring.meshFilter->MeshInstance();
    transform_ = wiring.meshFilter->GetTransform();
    count_ = mesh_->VertexCount();
    originalVertices_ = mesh_->vertices;
    colors_.assign(count_, Engine::Color::Clear());
    baseAlpha_.assign(count_, 1.f);
    if (mesh_->colors.size() == count_) {
        for (size_t i = 0; i < count_; ++i) {
            colors_[i] = {mesh_->colors[i].r, mesh_->colors[i].g, mesh_->colors[i].b, 0.f};
            baseAlpha_[i] = mesh_->colors[i].a;
        }
    }
}

void ShadowProjector::LateUpdate() {
    // Only drawing reads the dropped mesh, and each frame drops it afresh from the car's
    // placement: an undrawn frame needs none, the first drawn one builds it whole.
    if (!Engine::DrawnFrames::On()) return;
    if (!mesh_ || mesh_->VertexCount() != count_) return;
    const Engine::Vector3 up = transform_->Up();
    const Engine::Vector3 down = (-up).Normalized();
    // One placement per frame instead of walking the parents for every vertex.
    const Engine::Matrix4x4 toWorld = transform_->LocalToWorldMatrix();
    const Engine::Matrix4x4 toLocal = toWorld.Inverse();
    casts_.resize(count_);
    for (size_t i = 0; i < count_; ++i)
        casts_[i] = {{toWorld.MultiplyPoint3x4(originalVertices_[i]), down}, wiring.rayDistance};
    // Without a direction or a reach there is nothing to cast: no vertex finds anything below.
    if (down != Engine::Vector3::Zero() && wiring.rayDistance >= 0.f)
        Engine::Physics::RaycastBatch(casts_, wiring.mask);
    std::vector<Engine::Vector3>& vertices = mesh_->vertices;
    for (size_t i = 0; i < count_; ++i) {
        const Engine::RayCast& cast = casts_[i];
        if (cast.found) {
            vertices[i] = toLocal.MultiplyPoint3x4(cast.hit.point + up * wiring.shadowOffset);
            colors_[i].a =
                baseAlpha_[i] *
                wiring.fade.Evaluate(Engine::Mathf::Clamp01(cast.hit.distance / wiring.rayDistance));
        } else {
            colors_[i].a = 0.f;
        }
    }
    mesh_->colors = colors_;
    mesh_->MarkChanged();
}

} // namespace Tarvio::VFX
