// Handle smoothing and resolution of tile splines.
#include "Runtime/Levels/TileHelper.h"

#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Levels/TileConstants.h"

namespace Tarvio::Levels {

// Both handles of an inner point are laid along one direction, from its back handle through the
// point, so the curve passes without a kink. With neighbours 5 behind and 10 ahead, they end up 2
// behind and 4 ahead. Positions stay fixed, so the spans do not depend on the loop order.
void TileHelper::UpdateTileTangents(Engine::TrackSpline* spline) {
    if (!spline) return;
    auto points = spline->GetPoints(Engine::SplineSpace::World);
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        auto& p = points[i];
        // Read before this point's own handles change; a back handle on the point gives zero.
        const Engine::Vector3 direction = (p.position - p.backHandle).Normalized();
        if (i + 1 < count) {
            const float span = Engine::Vector3::Distance(p.position, points[i + 1].position);
            p.forwardHandle = p.position + direction * (TileConstants::TANGENT_PERCENT * span);
        }
        if (i > 0) {
            const float span = Engine::Vector3::Distance(p.position, points[i - 1].position);
            p.backHandle = p.position - direction * (TileConstants::TANGENT_PERCENT * span);
        }
    }
    spline->SetPoints(points, Engine::SplineSpace::World);
}

// A 200 m spline gives 2.5 and asks for 2; one shorter than 80 m asks for 0.
void TileHelper::UpdateResolution(Engine::TrackSpline* spline) {
    if (!spline) return;
    const float rate = spline->CalculateLength(0.0, 1.0) / TileConstants::SPLINE_RESOLUTION;
    spline->SetSampleRate(static_cast<int>(rate));
}

} // namespace Tarvio::Levels
