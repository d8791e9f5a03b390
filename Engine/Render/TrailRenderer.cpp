/*
 * Keeps a list of aged positions, oldest first, and turns it into a ribbon on request. LateUpdate
 * advances the list once per call by the frame's time, and BuildMesh reads it without changing it.
 * Being enabled puts the trail in the shared render list with no points.
 */
#include "Engine/Render/TrailRenderer.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/RenderList.h"

#include <algorithm>

namespace Engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? points_[static_cast<size_t>(index)].position
                                                 : Vector3::Zero();
}

float TrailRenderer::GetAge(int index) const {
    return index >= 0 && index < PositionCount() ? points_[static_cast<size_t>(index)].age : 0.f;
}

void TrailRenderer::Advance(float deltaTime) {
    for (auto& p : points_)
        p.age += deltaTime;
    // Points are oldest first, so the expired ones are a prefix.
    auto alive =
        std::find_if(points_.begin(), points_.end(), [this](const Point& p) { return p.age < time; });
    points_.erase(points_.begin(), alive);
    const Vector3 here = GetTransform()->Position();
    // After a jump the list is empty, so an emitting trail drops its first new point at the
    // destination in this same call.
    if (teleportDistance > 0.f && !points_.empty() &&
        Vector3::Distance(points_.back().position, here) > teleportDistance)
        points_.clear();
    // Ageing and expiry have already run, so a trail that stops emitting still fades away.
    if (!emitting) return;
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, 0.f});
}

void TrailRenderer::BuildMesh(Mesh& out) const {
    std::vector<RibbonPoint> points;
    points.reserve(points_.size() + 1);
    // Avoids dividing by zero when time is not positive.
    const float life = time > 0.f ? time : 1.f;
    auto add = [&](Vector3 position, float age) {
        const float t = Mathf::Clamp01(age / life);
        points.push_back(
            {position, Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier, colorGradient.Evaluate(t)});
    };
    for (const auto& p : points_)
        add(p.position, p.age);
    // Samples are minVertexDistance apart, so a temporary point of age 0 closes the gap to the
    // object. It is skipped when it would coincide with the newest sample.
    if (emitting && !points_.empty()) {
        const Vector3 here = GetTransform()->Position();
        if (here != points_.back().position) add(here, 0.f);
    }
    // Runs after the last point is added, since u depends on distance along the whole run, and
    // before BuildRibbon receives the points.
    AssignRibbonU(points, textureMode);
    BuildRibbon(points, normal, out);
}

void TrailRenderer::LateUpdate() {
    Advance(Time::DeltaTime());
}

// A trail switched back on starts afresh instead of joining up with where it was switched off.
void TrailRenderer::OnEnable() {
    points_.clear();
    RenderList<TrailRenderer>::Add(this);
}
void TrailRenderer::OnDisable() {
    RenderList<TrailRenderer>::Remove(this);
}
// Covers destruction without a prior OnDisable, so the list keeps no pointer to a dead trail.
TrailRenderer::~TrailRenderer() {
    RenderList<TrailRenderer>::Remove(this);
}

} // namespace Engine
