/*
 * Stores a line's points and turns them into a ribbon mesh on request, in world space whichever
 * space the points are in. Out-of-range indices are tolerated: writes are ignored and reads give
 * zero.
 */
#include "Engine/Render/LineRenderer.h"

#include "Engine/Core/Transform.h"
#include "Engine/Render/RenderList.h"

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(count > 0 ? static_cast<size_t>(count) : 0);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < PositionCount()) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? positions_[static_cast<size_t>(index)] : Vector3::Zero();
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
    positions_ = positions;
}

void LineRenderer::BuildMesh(Mesh& out) const {
    std::vector<RibbonPoint> points(positions_.size());
    const size_t n = positions_.size();
    for (size_t i = 0; i < n; ++i) {
        // The fraction runs by point index, not by length, and a lone point gets 0 to avoid
        // dividing by zero. Five points with widths 1 to 0 and multiplier 2 come out 2, 1.5, 1,
        // 0.5 and 0 wide.
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.f;
        points[i].position = useWorldSpace ? positions_[i] : GetTransform()->TransformPoint(positions_[i]);
        points[i].width = Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier;
        points[i].color = colorGradient.Evaluate(t);
    }
    // Must come before BuildRibbon, which takes the finished points.
    AssignRibbonU(points, textureMode);
    BuildRibbon(points, useWorldSpace ? normal : GetTransform()->TransformDirection(normal), out);
}

void LineRenderer::OnEnable() {
    RenderList<LineRenderer>::Add(this);
}
void LineRenderer::OnDisable() {
    RenderList<LineRenderer>::Remove(this);
}
LineRenderer::~LineRenderer() {
    RenderList<LineRenderer>::Remove(this);
}

} // namespace Engine
